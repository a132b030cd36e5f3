// Colours of the style as Qt colours, and the rounded fills the looks use.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include "toolkit/style/style.hpp"

namespace kit {

inline QColor to_qcolor(Colour c) {
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
}

// A rectangle with the look's corner radius, antialiased.
inline void fill_rounded(QPainter& painter, const QRectF& area, Colour colour, const Look& look) {
    QPainterPath shape;
    shape.addRoundedRect(area, look.metrics.corner_radius, look.metrics.corner_radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, to_qcolor(colour));
}

}  // namespace kit
