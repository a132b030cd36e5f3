// Colours of the style as Qt colours, and the rounded fills the looks use.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include "toolkit/style/style.hpp"

namespace yarvo {

inline QColor to_qcolor(Colour c) {
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
}

// A rectangle with the looks' corner radius, antialiased.
inline void fill_rounded(QPainter& painter, const QRectF& area, Colour colour) {
    QPainterPath shape;
    shape.addRoundedRect(area, metrics.corner_radius, metrics.corner_radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, to_qcolor(colour));
}

}  // namespace yarvo
