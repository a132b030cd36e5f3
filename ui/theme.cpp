/*
 * Builds the light or dark palette around one shared primary colour, pairs it with the kinds'
 * sizes for the runner, and caches each theme's derived roles.
 */
#include "ui/theme.hpp"

namespace yarvo {

Palette base_palette(Theme theme) {
    constexpr Colour primary{0.369, 0.486, 0.886};
    if (theme == Theme::Dark) {
        return {.background = {0.125, 0.133, 0.145}, .text = {0.9, 0.9, 0.9}, .primary = primary};
    }
    return {.background = {1, 1, 1}, .text = {0, 0, 0}, .primary = primary};
}

Style style_of(Theme theme) {
    return {base_palette(theme), kind_sizes};
}

const Roles& theme_roles(Theme theme) {
    // Both tables are built on the first call, whichever theme it asks for.
    static const Roles light = derived_roles(base_palette(Theme::Light));
    static const Roles dark = derived_roles(base_palette(Theme::Dark));
    return theme == Theme::Dark ? dark : light;
}

}  // namespace yarvo
