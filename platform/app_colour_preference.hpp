// The operating system's app colour preference, light or dark.
#pragma once

#include "ui/style.hpp"

namespace yarvo {

// One fresh read: the registry value on Windows, the settings portal's colour
// scheme on Linux (prefer dark reads as the number 0, prefer light as 1).
PreferenceReading read_app_colour_preference();

// The theme of this run: read the first time it is asked for, then kept.
// Never throws; a failed read gives the light theme.
Theme app_theme();

}  // namespace yarvo
