// Whether a widget is lit by the pointer: Qt's WA_Hover repaints it as the
// pointer enters and leaves, and a disabled widget, never told of the
// pointer's leaving, stays unlit.
#pragma once

#include <QWidget>

namespace yarvo {

inline bool hovered(const QWidget& widget) {
    return widget.underMouse() && widget.isEnabled();
}

}  // namespace yarvo
