// The styled 10-wide vertical scroll bar: a rounded rail and scroller, lit
// while hovered or dragged; a press beside the scroller pages.
#pragma once

#include <QScrollBar>

#include "toolkit/widgets/widget_context.hpp"

namespace yarvo {

class ScrollBarWidget : public QScrollBar {
    Q_OBJECT

public:
    ScrollBarWidget(const WidgetContext& context, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF scroller_rect() const;
    int value_at(double scroller_top) const;

    WidgetContext context_;
    bool dragging_ = false;
    double grab_offset_ = 0;  // pointer position within the scroller while dragged
};

}  // namespace yarvo
