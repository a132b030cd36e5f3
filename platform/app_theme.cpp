/*
 * Picks the run's theme once, from a fresh preference read, and falls back to Light if the read or
 * the choice throws.
 */
#include "platform/app_colour_preference.hpp"

namespace yarvo {

Theme app_theme() {
    static const Theme theme = [] {
        try {
            return choose_theme(read_app_colour_preference());
        } catch (...) {
            return Theme::Light;
        }
    }();
    return theme;
}

}  // namespace yarvo
