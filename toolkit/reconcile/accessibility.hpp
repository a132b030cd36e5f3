// What assistive tools (AT-SPI on Linux, UI Automation on Windows) learn of the
// widgets drawn here: role, name, state, value and the press action.
#pragma once

namespace kit {

// Once per program; later calls do nothing.
void install_accessibility();

}  // namespace kit
