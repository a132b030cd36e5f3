/*
 * Checks the style module's colour derivations against fixed hex strings: the role table in both
 * themes, the choice of readable text, mixing, lightness deviation, and the colours each widget
 * look takes in each state. Results are compared through a local formatter that rounds each
 * channel to 8 bits, so most expectations pin a value only to within half a step of 1/255. Each
 * table-driven test loops over its rows and tags any failure with the row's name or parameters, so
 * a failing row can be found.
 */
#include "toolkit/style/style.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "ui/theme.hpp"

namespace yarvo {

using namespace kit;

namespace {

// "#RRGGBB" with each channel rounded to 8 bits; "#RRGGBBAA" when not opaque.
std::string hex(Colour c) {
    // Rounds to nearest, so 0.2 gives lround(51.0) = 51 (0x33) and 0.9 gives lround(229.5) = 230
    // (0xE6); channels are expected within 0..1 so that each prints as two hex digits.
    const auto byte = [](double channel) {
        return static_cast<unsigned>(std::lround(channel * 255));
    };
    // Ten chars hold '#', eight hex digits and the terminating null of the longer form.
    char text[10];
    // An exact comparison with 1, so an alpha that is only near 1 still takes the eight-digit form
    // and a translucent result never passes as opaque.
    if (c.a == 1) {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    } else {
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b),
                      byte(c.a));
    }
    return text;
}

// One row of the expected role table: a member pointer picks the role out of a Roles value, and
// the four strings give that role's colour and text in the light and dark themes.
struct RoleRow {
    const char* name;
    // Applied with .* to either theme's Roles, so one loop checks every listed role in both
    // themes.
    Role Roles::*role;
    const char* light;
    const char* light_text;
    const char* dark;
    const char* dark_text;
};

// Primary base and primary strong are listed with the same colour in both themes; each other role
// differs between them.
constexpr RoleRow role_rows[] = {
    {"background base", &Roles::background_base, "#FFFFFF", "#000000", "#202225", "#E6E6E6"},
    {"background weak", &Roles::background_weak, "#EDEDED", "#000000", "#656666", "#FFFFFF"},
    {"background strong", &Roles::background_strong, "#CBCBCB", "#000000", "#9A9A9B", "#000000"},
    {"primary base", &Roles::primary_base, "#5E7CE2", "#000000", "#5E7CE2", "#000000"},
    {"primary weak", &Roles::primary_weak, "#B6BFEE", "#000000", "#4C64B5", "#FFFFFF"},
    {"primary strong", &Roles::primary_strong, "#3359DA", "#FFFFFF", "#3359DA", "#FFFFFF"},
    {"secondary base", &Roles::secondary_base, "#E7E7E7", "#000000", "#727373", "#FFFFFF"},
    {"secondary strong", &Roles::secondary_strong, "#C5C5C5", "#000000", "#A1A1A1", "#000000"},
};

TEST(Style, DerivedRolesMatchTheTableInBothThemes) {
    const Roles light = theme_roles(Theme::Light);
    const Roles dark = theme_roles(Theme::Dark);
    for (const auto& row : role_rows) {
        // Attaches the row's name to any failing expectation in this iteration, since the four
        // checks carry no other label.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(hex((light.*row.role).colour), row.light);
        EXPECT_EQ(hex((light.*row.role).text), row.light_text);
        EXPECT_EQ(hex((dark.*row.role).colour), row.dark);
        EXPECT_EQ(hex((dark.*row.role).text), row.dark_text);
    }
}

// The dark background keeps the palette's own 0.9 grey, not a white that rounds near it;
// on greys 0.29 and 0.30 that grey's contrast is about 7.07 and 6.80.
TEST(Style, ReadableTextKeepsThePaletteTextAtContrastSevenOrMore) {
    const Palette dark = base_palette(Theme::Dark);
    // Compared as Colour, not as hex, so even a change below 8-bit rounding fails.
    EXPECT_EQ(readable_text(dark.background, dark.text), dark.text);
    // The window text must be that same palette text, so window_colours does not swap in a
    // computed colour for the dark theme.
    EXPECT_EQ(window_colours(theme_roles(Theme::Dark)).text, dark.text);
    EXPECT_EQ(readable_text({0.29, 0.29, 0.29}, dark.text), dark.text);
    // 0.29 and 0.30 bracket the switch: one hundredth of grey moves the result from the palette
    // text to pure white.
    EXPECT_EQ(readable_text({0.30, 0.30, 0.30}, dark.text), (Colour{1, 1, 1}));
}

// Greys either side of where white and black contrast equally (relative luminance
// about 0.179, sRGB grey about 0.46), with a palette text too weak to keep.
TEST(Style, ReadableTextFallsBackToWhiteOrBlackByHigherContrast) {
    const Colour weak_text{0.5, 0.5, 0.5};
    const struct {
        double grey;
        const char* expected;
    } rows[] = {{0.0, "#FFFFFF"}, {0.45, "#FFFFFF"}, {0.47, "#000000"}, {1.0, "#000000"}};
    for (const auto& row : rows) {
        const Colour role{row.grey, row.grey, row.grey};
        EXPECT_EQ(hex(readable_text(role, weak_text)), row.expected) << row.grey;
    }
}

TEST(Style, MixClampsTheFractionAndIsOpaque) {
    const Colour a{0.2, 0.4, 0.6, 0.5};
    const Colour b{0.8, 0.2, 0.4, 0.25};
    // Fractions outside 0..1 must equal the ends exactly, so the fraction is clamped before
    // interpolating rather than extrapolated.
    EXPECT_EQ(mix(a, b, -0.5), mix(a, b, 0));
    EXPECT_EQ(mix(a, b, 1.5), mix(a, b, 1));
    // At 0 the result carries a's channels, 0.2 to 0x33, 0.4 to 0x66 and 0.6 to 0x99, and the
    // six-digit form shows a's 0.5 alpha is dropped for a fully opaque result.
    EXPECT_EQ(hex(mix(a, b, 0)), "#336699");
    // At 1 it carries b's channels, 0.8 to 0xCC, 0.2 to 0x33 and 0.4 to 0x66, again opaque despite
    // b's 0.25 alpha.
    EXPECT_EQ(hex(mix(a, b, 1)), "#CC3366");
}

// Lightness below 0.6 is dark and rises; from 0.6 it falls; both stay within 0..1.
TEST(Style, DeviateMovesLightnessAwayFromItsSide) {
    // Grey 0.0 by 0.1 rises to 0.1 (0x1A); 0.59 is still on the dark side and rises to 0.69
    // (0xB0); 0.6 by 0.2 falls to 0.4 (0x66); 1.0 falls to 0.9 (0xE6); the two 0.8 rows overshoot
    // and are clamped to white and black.
    const struct {
        double grey;
        double amount;
        const char* expected;
    } rows[] = {
        {0.0, 0.1, "#1A1A1A"}, {0.59, 0.1, "#B0B0B0"}, {0.6, 0.2, "#666666"},
        {1.0, 0.1, "#E6E6E6"}, {0.5, 0.8, "#FFFFFF"},  {0.7, 0.8, "#000000"},
    };
    for (const auto& row : rows) {
        const Colour grey{row.grey, row.grey, row.grey};
        EXPECT_EQ(hex(deviate(grey, row.amount)), row.expected) << row.grey << " " << row.amount;
    }
    // The expected #3359DA is the role table's primary strong, and its max-plus-min mean, (0.855 +
    // 0.2) / 2 ≈ 0.53, is 0.1 below the input's (0.886 + 0.369) / 2 ≈ 0.63.
    EXPECT_EQ(hex(deviate({0.369, 0.486, 0.886}, 0.1)), "#3359DA");
}

TEST(Style, ButtonLooksInTheirStates) {
    // Fills come from the role table: Primary is primary strong except when hovered, where it is
    // primary base; Secondary is secondary base except when hovered, where it is secondary strong.
    // Labels stay the same across all three states, even where they differ from the fill's role
    // text, as with dark Secondary hovered, which keeps #FFFFFF on #A1A1A1.
    const struct {
        Theme theme;
        ButtonLook look;
        ButtonState state;
        const char* fill;
        const char* label;
    } rows[] = {
        {Theme::Light, ButtonLook::Primary, ButtonState::Normal, "#3359DA", "#FFFFFF"},
        {Theme::Light, ButtonLook::Primary, ButtonState::Hovered, "#5E7CE2", "#FFFFFF"},
        {Theme::Light, ButtonLook::Primary, ButtonState::Pressed, "#3359DA", "#FFFFFF"},
        {Theme::Dark, ButtonLook::Primary, ButtonState::Normal, "#3359DA", "#FFFFFF"},
        {Theme::Dark, ButtonLook::Primary, ButtonState::Hovered, "#5E7CE2", "#FFFFFF"},
        {Theme::Dark, ButtonLook::Primary, ButtonState::Pressed, "#3359DA", "#FFFFFF"},
        {Theme::Light, ButtonLook::Secondary, ButtonState::Normal, "#E7E7E7", "#000000"},
        {Theme::Light, ButtonLook::Secondary, ButtonState::Hovered, "#C5C5C5", "#000000"},
        {Theme::Light, ButtonLook::Secondary, ButtonState::Pressed, "#E7E7E7", "#000000"},
        {Theme::Dark, ButtonLook::Secondary, ButtonState::Normal, "#727373", "#FFFFFF"},
        {Theme::Dark, ButtonLook::Secondary, ButtonState::Hovered, "#A1A1A1", "#FFFFFF"},
        {Theme::Dark, ButtonLook::Secondary, ButtonState::Pressed, "#727373", "#FFFFFF"},
    };
    for (const auto& row : rows) {
        const auto colours = button_colours(theme_roles(row.theme), row.look, row.state);
        // The enums are cast to int so the message stream can print them, and a failing row
        // reports its theme, look and state as numbers.
        SCOPED_TRACE(testing::Message()
                     << "theme " << static_cast<int>(row.theme) << " look "
                     << static_cast<int>(row.look) << " state " << static_cast<int>(row.state));
        EXPECT_EQ(hex(colours.fill), row.fill);
        EXPECT_EQ(hex(colours.label), row.label);
    }
}

TEST(Style, OtherLooksInTheirStates) {
    // Each expected colour here is a role-table entry: the window takes background base and its
    // text, the progress track and the idle scroller take background strong, the rail and the box
    // take background weak, and the hovered radio fill takes primary weak.
    const struct {
        Theme theme;
        const char* window;
        const char* text;
        const char* radio_hovered_fill;
        const char* progress_track;
        const char* rail;
        const char* box;
    } rows[] = {
        {Theme::Light, "#FFFFFF", "#000000", "#B6BFEE", "#CBCBCB", "#EDEDED", "#EDEDED"},
        {Theme::Dark, "#202225", "#E6E6E6", "#4C64B5", "#9A9A9B", "#656666", "#656666"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        EXPECT_EQ(hex(window_colours(theme_roles(row.theme)).background), row.window);
        EXPECT_EQ(hex(window_colours(theme_roles(row.theme)).text), row.text);

        for (const bool hovered : {false, true}) {
            const auto radio = radio_colours(theme_roles(row.theme), hovered);
            // An unhovered circle is fully transparent black, which prints with eight digits
            // because its alpha is not 1.
            EXPECT_EQ(hex(radio.circle_fill), hovered ? row.radio_hovered_fill : "#00000000");
            EXPECT_EQ(hex(radio.border), "#3359DA");
            EXPECT_EQ(hex(radio.dot), "#3359DA");
            // The label is compared as Colour with the window text, so it must be exactly that
            // colour, not just equal after rounding.
            EXPECT_EQ(radio.label, window_colours(theme_roles(row.theme)).text);
        }

        EXPECT_EQ(hex(progress_colours(theme_roles(row.theme)).track), row.progress_track);
        EXPECT_EQ(hex(progress_colours(theme_roles(row.theme)).fill), "#3359DA");

        const auto scroll = [&](ScrollBarState state) {
            return scroll_bar_colours(theme_roles(row.theme), state);
        };
        EXPECT_EQ(hex(scroll(ScrollBarState::Normal).rail), row.rail);
        // Dragging leaves the rail unchanged and changes only the scroller: background strong when
        // idle, primary strong when hovered, primary base when dragged.
        EXPECT_EQ(hex(scroll(ScrollBarState::Dragged).rail), row.rail);
        EXPECT_EQ(hex(scroll(ScrollBarState::Normal).scroller), row.progress_track);
        EXPECT_EQ(hex(scroll(ScrollBarState::Hovered).scroller), "#3359DA");
        EXPECT_EQ(hex(scroll(ScrollBarState::Dragged).scroller), "#5E7CE2");

        EXPECT_EQ(hex(box_fill(theme_roles(row.theme))), row.box);
    }
    // The backdrop takes no roles, so it is the same in both themes; it is black with an alpha of
    // 204/255, which is 0.8.
    EXPECT_EQ(hex(backdrop_fill()), "#000000CC");
}

}  // namespace
}  // namespace yarvo
