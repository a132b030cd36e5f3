/*
 * Derives every colour in the look from a palette of background, text and primary colours. Each
 * derived colour is paired with the text colour that reads on it: the palette's own text when the
 * contrast is high enough, otherwise white or black. Blending happens in linear light and
 * lightness shifts happen in HSL. The widget-level functions then choose from these roles by
 * state, such as hovered or dragged.
 */
#include "toolkit/style/style.hpp"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

constexpr Colour white{1, 1, 1};
constexpr Colour black{0, 0, 0};

// The sRGB transfer curve from a 0 to 1 channel value to linear light; to_srgb below is its
// inverse.
double to_linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double to_srgb(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

double relative_luminance(Colour c) {
    return 0.2126729 * to_linear(c.r) + 0.7151522 * to_linear(c.g) + 0.072175 * to_linear(c.b);
}

// Ranges from 1 for equal luminances up to 21 for white against black, which is (1 + 0.05) / (0 +
// 0.05).
double contrast_ratio(Colour a, Colour b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Hsl {
    double h = 0;  // degrees, 0 to 360
    double s = 0;
    double l = 0;
};

Hsl to_hsl(Colour c) {
    const double max = std::max({c.r, c.g, c.b});
    const double min = std::min({c.r, c.g, c.b});
    const double chroma = max - min;
    Hsl hsl{.l = (max + min) / 2};
    // For a grey, with all channels equal, hue and saturation stay 0; this also keeps the division
    // on the next line away from zero chroma.
    if (chroma == 0) {
        return hsl;
    }
    hsl.s = chroma / (1 - std::abs(2 * hsl.l - 1));
    if (max == c.r) {
        // Adding 6 before fmod keeps the hue positive when blue exceeds green: (1, 0, 0.5) gives
        // (0 − 0.5) + 6 = 5.5, which is 330 degrees.
        hsl.h = 60 * std::fmod((c.g - c.b) / chroma + 6, 6);
    } else if (max == c.g) {
        hsl.h = 60 * ((c.b - c.r) / chroma + 2);
    } else {
        hsl.h = 60 * ((c.r - c.g) / chroma + 4);
    }
    return hsl;
}

// The CSS Color 4 formulation: one expression a channel, no case split on the hue.
Colour from_hsl(Hsl hsl, double alpha) {
    const double a = hsl.s * std::min(hsl.l, 1 - hsl.l);
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hsl.h / 30, 12);
        return hsl.l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    // For pure red (h 0, s 1, l 0.5), a is 0.5; channel(0) gives 0.5 + 0.5 = 1 and channel(8)
    // gives 0.5 − 0.5 = 0.
    return {channel(0), channel(8), channel(4), alpha};
}

Role role(Colour colour, const Palette& palette) {
    return {colour, readable_text(colour, palette.text)};
}

}  // namespace

// Interpolates in linear light and converts back, so halfway from black to white comes out near
// 0.735 per channel, not 0.5. f is clamped to 0 to 1.
Colour mix(Colour a, Colour b, double f) {
    f = std::clamp(f, 0.0, 1.0);
    const auto channel = [f](double x, double y) {
        const double from = to_linear(x);
        return to_srgb(from + f * (to_linear(y) - from));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Colour deviate(Colour c, double amount) {
    Hsl hsl = to_hsl(c);
    // Lightness below 0.6 is raised and lightness at or above it is lowered, so l 0.3 with amount
    // 0.1 becomes 0.4. The result is kept within 0 to 1.
    hsl.l = hsl.l < 0.6 ? std::min(hsl.l + amount, 1.0) : std::max(hsl.l - amount, 0.0);
    return from_hsl(hsl, c.a);
}

Colour readable_text(Colour role, Colour palette_text) {
    if (contrast_ratio(role, palette_text) >= 7) {
        return palette_text;
    }
    // When the contrasts tie, white wins.
    return contrast_ratio(role, white) >= contrast_ratio(role, black) ? white : black;
}

Roles derived_roles(const Palette& p) {
    // Shared by secondary_base and secondary_strong, so the strong one is always a further mix of
    // the same colour toward the text.
    const Colour secondary = mix(p.background, p.text, 0.2);
    return {
        .background_base = role(p.background, p),
        .background_weak = role(mix(p.background, p.text, 0.15), p),
        .background_strong = role(mix(p.background, p.text, 0.4), p),
        .primary_base = role(p.primary, p),
        .primary_weak = role(mix(p.primary, p.background, 0.4), p),
        .primary_strong = role(deviate(p.primary, 0.1), p),
        .secondary_base = role(secondary, p),
        .secondary_strong = role(mix(secondary, p.text, 0.3), p),
    };
}

Look look_of(const Style& style) {
    return {derived_roles(style.palette), style.metrics};
}

ButtonColours button_colours(const Roles& roles, ButtonLook look, ButtonState state) {
    const bool hovered = state == ButtonState::Hovered;
    if (look == ButtonLook::Primary) {
        // A hovered primary button lightens from the strong shade to the base one, while the label
        // keeps the strong role's text colour in both states.
        return {.fill = hovered ? roles.primary_base.colour : roles.primary_strong.colour,
                .label = roles.primary_strong.text};
    }
    return {.fill = hovered ? roles.secondary_strong.colour : roles.secondary_base.colour,
            .label = roles.secondary_base.text};
}

RadioColours radio_colours(const Roles& roles, bool hovered) {
    constexpr Colour transparent{0, 0, 0, 0};
    return {.circle_fill = hovered ? roles.primary_weak.colour : transparent,
            .border = roles.primary_strong.colour,
            .dot = roles.primary_strong.colour,
            .label = roles.background_base.text};
}

ProgressColours progress_colours(const Roles& roles) {
    return {.track = roles.background_strong.colour, .fill = roles.primary_strong.colour};
}

ScrollBarColours scroll_bar_colours(const Roles& roles, ScrollBarState state) {
    const Colour scroller = state == ScrollBarState::Dragged   ? roles.primary_base.colour
                            : state == ScrollBarState::Hovered ? roles.primary_strong.colour
                                                               : roles.background_strong.colour;
    return {.rail = roles.background_weak.colour, .scroller = scroller};
}

WindowColours window_colours(const Roles& roles) {
    const Role& base = roles.background_base;
    return {.background = base.colour, .text = base.text};
}

Colour box_fill(const Roles& roles) {
    return roles.background_weak.colour;
}

Colour focus_ring_colour(const Roles& roles) {
    return roles.primary_strong.colour;
}

Role text_selection(const Roles& roles) {
    return roles.primary_weak;
}

Colour backdrop_fill() {
    return {0, 0, 0, 0.8};
}

}  // namespace kit
