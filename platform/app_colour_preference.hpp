// The operating system's app colour preference, as the system gives it, and
// what it says: whether apps should be dark.
#pragma once

#include <cstdint>
#include <optional>

namespace yarvo {

// What one read of the app colour preference gave.
struct PreferenceReading {
    enum class Kind { Missing, Number32, OtherType, Error };
    Kind kind = Kind::Missing;
    std::uint32_t value = 0;  // meaningful for Number32 only

    // The value, when the preference is a 32-bit number.
    std::optional<std::uint32_t> number() const {
        return kind == Kind::Number32 ? std::optional(value) : std::nullopt;
    }

    // Dark exactly when the number is 0 ("apps use the light theme": no);
    // light for any other number, and when there is no number at all.
    bool prefers_dark() const { return number() == 0u; }
};

// One fresh read: the registry value on Windows, the settings portal's colour
// scheme on Linux (prefer dark reads as the number 0, prefer light as 1).
PreferenceReading read_app_colour_preference();

// The preference of this run: read the first time it is asked for, then kept.
// Never throws; a read that throws gives Kind::Error.
PreferenceReading app_colour_preference();

}  // namespace yarvo
