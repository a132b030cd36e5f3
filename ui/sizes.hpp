// The sizes and spacings of the screens, logical pixels; the kinds' own are
// in theme.hpp.
#pragma once

namespace yarvo {

struct ScreenSizes {
    double heading_text_size = 50;          // the progress and the type-title headings
    double about_heading_text_size = 22;    // the about panel's heading
    double about_paragraph_text_size = 14;  // the about panel's paragraphs
    double button_padding_vertical = 12;    // above and below a button's label
    double button_padding_horizontal = 24;  // left and right of a button's label
    double screen_padding = 20;             // around the screen's column
    double screen_spacing = 40;             // between the screen's parts
    double screen_max_width = 580;          // of the screen's column, padding included
    double heading_column_spacing = 20;     // between a heading and what follows it
    double option_list_spacing = 20;        // between the two options
    double about_box_width = 400;           // of the about box, padding included
    double about_box_padding = 10;          // inside the about box
    double about_margin = 20;               // least room between the box and the window's edges
    double about_column_spacing = 10;       // between the parts of the about box
    double about_picture_width = 100;       // the about picture, at its aspect ratio
};

inline constexpr ScreenSizes sizes{};

}  // namespace yarvo
