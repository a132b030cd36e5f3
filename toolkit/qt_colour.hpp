// Colours of the style as Qt colours.
#pragma once

#include <QColor>

#include "ui/style.hpp"

namespace yarvo {

inline QColor to_qcolor(Colour c) {
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
}

}  // namespace yarvo
