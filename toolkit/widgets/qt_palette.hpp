// The look's colour roles as Qt's palette, so that what Qt draws itself (a
// menu, a dialog, a tool tip) follows the program's colours, dark ones too.
#pragma once

#include <QPalette>

#include "toolkit/style/style.hpp"

namespace kit {

QPalette qt_palette(const Roles& roles);

}  // namespace kit
