/*
 * Caches the first read in a function-local static, initialised once, and turns any exception into
 * Kind::Error.
 */
#include "platform/app_colour_preference.hpp"

namespace yarvo {

PreferenceReading app_colour_preference() {
    static const PreferenceReading reading = [] {
        try {
            return read_app_colour_preference();
        } catch (...) {
            return PreferenceReading{PreferenceReading::Kind::Error};
        }
    }();
    return reading;
}

}  // namespace yarvo
