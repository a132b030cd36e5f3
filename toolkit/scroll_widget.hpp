// A vertical scrollable area with the styled 10-wide scroll bar. Its content
// stands in the middle while it is shorter than the area; offered less height
// than the content needs, it takes what it is offered and scrolls.
#pragma once

#include <QScrollArea>
#include <QScrollBar>

#include "toolkit/composite.hpp"
#include "toolkit/event_sink.hpp"
#include "toolkit/hover.hpp"
#include "ui/element.hpp"

namespace yarvo {

class ScrollBarWidget : public Hover<QScrollBar> {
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

class ScrollWidget : public QScrollArea, public Composite {
    Q_OBJECT

public:
    ScrollWidget(const WidgetContext& context, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    void set_children(const std::vector<QWidget*>& children,
                      const std::vector<const Element*>& elements) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit_bar();

    QWidget* holder_;
    QWidget* child_ = nullptr;
};

// Scrolls the area around widget, if any, until widget shows.
void reveal(QWidget& widget);

}  // namespace yarvo
