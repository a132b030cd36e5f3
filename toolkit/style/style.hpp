// The look of every kind in one place: light or dark, the colour of each look
// in each state, and the kinds' own sizes. No Qt.
#pragma once

#include <cstdint>
#include <optional>

namespace yarvo {

// [SECTION] Colours

// sRGB channels 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    friend bool operator==(const Colour&, const Colour&) = default;
};

enum class Theme { Light, Dark };

struct Palette {
    Colour background;
    Colour text;
    Colour primary;
};

Palette base_palette(Theme theme);

// Interpolates in linear light; f is clamped to 0..1; alpha 1.
Colour mix(Colour a, Colour b, double f);

// Lightens a dark colour (HSL lightness below 0.6) by amount, darkens any other.
Colour deviate(Colour c, double amount);

// The palette text if its contrast with role is at least 7, else white or black.
Colour readable_text(Colour role, Colour palette_text);

// A colour with the text colour that stays readable on it.
struct Role {
    Colour colour;
    Colour text;
};

struct Roles {
    Role background_base;
    Role background_weak;
    Role background_strong;
    Role primary_base;
    Role primary_weak;
    Role primary_strong;
    Role secondary_base;
    Role secondary_strong;
};

Roles derived_roles(Theme theme);

// [SECTION] Looks: what colour a look takes in a state

enum class ButtonLook { Primary, Secondary };
enum class ButtonState { Normal, Hovered, Pressed };

struct ButtonColours {
    Colour fill;
    Colour label;
};
ButtonColours button_colours(Theme theme, ButtonLook look, ButtonState state);

struct RadioColours {
    Colour circle_fill;  // transparent unless hovered
    Colour border;
    Colour dot;  // drawn only when selected
    Colour label;
};
RadioColours radio_colours(Theme theme, bool hovered);

struct ProgressColours {
    Colour track;
    Colour fill;
};
ProgressColours progress_colours(Theme theme);

enum class ScrollBarState { Normal, Hovered, Dragged };

struct ScrollBarColours {
    Colour rail;
    Colour scroller;
};
ScrollBarColours scroll_bar_colours(Theme theme, ScrollBarState state);

struct WindowColours {
    Colour background;
    Colour text;  // every text's colour
};
WindowColours window_colours(Theme theme);

Colour box_fill(Theme theme);
Colour backdrop_fill();

// The ring around the control that has the keyboard focus.
Colour focus_ring_colour(Theme theme);
// Selected text: its highlight and the text colour on it.
Role text_selection(Theme theme);

// [SECTION] The kinds' sizes, logical pixels

struct Metrics {
    double default_text_size = 16;  // every text without a size of its own
    double line_height = 1.3;       // between lines, times the text size
    double radio_circle = 16;       // the option circle's diameter
    double radio_dot = 8;           // the mark's diameter inside it
    double radio_gap = 8;           // between the circle and the label
    double radio_border = 1;        // the circle's line
    double progress_height = 30;    // of the progress bar
    double scroll_bar_width = 10;   // of the scroll bar's rail
    double scroller_width = 10;     // of the scroller on the rail
    double scroll_bar_margin = 0;   // between the rail's ends and the scroller's travel
    double shortest_scroller = 20;  // however long the content
    double reveal_margin = 20;      // kept above and below a control scrolled into view
    double corner_radius = 2;       // of buttons, bars and the about box
    double focus_ring_width = 2;    // the focus ring's line
    double focus_ring_gap = 1;      // between the control and its ring
};

inline constexpr Metrics metrics{};

// [SECTION] Which theme

// The theme for the system's app colour preference, given as a 32-bit number
// when it is one: dark exactly when that number is 0 (apps use the light theme:
// no); light when there is no such number.
Theme choose_theme(std::optional<std::uint32_t> preference);

}  // namespace yarvo
