// The look of every kind in one place: the rule by which each look's colour
// in each state derives from a program's palette, and the kinds' sizes. The
// program hands in its palette and sizes as values (Style). No Qt.
#pragma once

namespace kit {

// [SECTION] Colours

// sRGB channels 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    friend bool operator==(const Colour&, const Colour&) = default;
};

// A program's three base colours, from which every look derives.
struct Palette {
    Colour background;
    Colour text;
    Colour primary;
};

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

Roles derived_roles(const Palette& palette);

// [SECTION] Looks: what colour a look takes in a state

enum class ButtonLook { Primary, Secondary };
enum class ButtonState { Normal, Hovered, Pressed };

struct ButtonColours {
    Colour fill;
    Colour label;
};
ButtonColours button_colours(const Roles& roles, ButtonLook look, ButtonState state);

struct RadioColours {
    Colour circle_fill;  // transparent unless hovered
    Colour border;
    Colour dot;  // drawn only when selected
    Colour label;
};
RadioColours radio_colours(const Roles& roles, bool hovered);

struct ProgressColours {
    Colour track;
    Colour fill;
};
ProgressColours progress_colours(const Roles& roles);

enum class ScrollBarState { Normal, Hovered, Dragged };

struct ScrollBarColours {
    Colour rail;
    Colour scroller;
};
ScrollBarColours scroll_bar_colours(const Roles& roles, ScrollBarState state);

struct WindowColours {
    Colour background;
    Colour text;  // every text's colour
};
WindowColours window_colours(const Roles& roles);

Colour box_fill(const Roles& roles);
Colour backdrop_fill();

// The ring around the control that has the keyboard focus.
Colour focus_ring_colour(const Roles& roles);
// Selected text: its highlight and the text colour on it.
Role text_selection(const Roles& roles);

// [SECTION] The kinds' sizes, logical pixels

// The toolkit's own defaults; a program gives its own.
struct Metrics {
    double line_height = 1.2;       // between lines, times the text size
    double radio_circle = 16;       // the option circle's diameter
    double radio_dot = 8;           // the mark's diameter inside it
    double radio_gap = 8;           // between the circle and the label
    double radio_border = 1;        // the circle's line
    double progress_height = 8;     // of the progress bar
    double scroll_bar_width = 12;   // of the scroll bar's rail
    double scroller_width = 12;     // of the scroller on the rail
    double scroll_bar_margin = 0;   // between the rail's ends and the scroller's travel
    double shortest_scroller = 20;  // however long the content
    double reveal_margin = 16;      // kept above and below a control scrolled into view
    double corner_radius = 4;       // of buttons, bars and boxes
    double focus_ring_width = 2;    // the focus ring's line
    double focus_ring_gap = 1;      // between the control and its ring
};

// [SECTION] What the program hands in, and what the widgets paint with

// A program's look, as values: its palette and its sizes.
struct Style {
    Palette palette;
    Metrics metrics;
};

// The roles derived from a style's palette, worked out once (each takes
// dozens of powers, and every paint asks), with its sizes.
struct Look {
    Roles roles;
    Metrics metrics;
};

Look look_of(const Style& style);

}  // namespace kit
