// The program's look, light or dark: its base palette and the kinds' sizes,
// handed to the toolkit's runner as values; the toolkit derives the looks.
#pragma once

#include "toolkit/style/style.hpp"

namespace yarvo {

using namespace kit;

enum class Theme { Light, Dark };

Palette base_palette(Theme theme);

// Every text without a size of its own, set on the application's font.
inline constexpr double default_text_size = 16;

// The kinds' sizes, logical pixels.
inline constexpr Metrics kind_sizes{
    .line_height = 1.3,
    .radio_circle = 16,
    .radio_dot = 8,
    .radio_gap = 8,
    .radio_border = 1,
    .progress_height = 30,
    .scroll_bar_width = 10,
    .scroller_width = 10,
    .scroll_bar_margin = 0,
    .shortest_scroller = 20,
    .reveal_margin = 20,
    .corner_radius = 2,  // of the buttons, the bars and the about box
    .focus_ring_width = 2,
    .focus_ring_gap = 1,
};

// What the runner takes.
Style style_of(Theme theme);

// The roles the toolkit derives from the theme's palette, worked out once each.
const Roles& theme_roles(Theme theme);

}  // namespace yarvo
