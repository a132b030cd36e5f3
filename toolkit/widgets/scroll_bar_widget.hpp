// The styled vertical scroll bar: a rounded rail and scroller, lit
// while hovered or dragged. Qt's QScrollBar does the rest (paging, dragging,
// steps); a proxy style gives it our geometry and paints it.
#pragma once

#include <QScrollBar>

#include "toolkit/widgets/widget_context.hpp"

namespace kit {

class ScrollBarWidget : public QScrollBar {
    Q_OBJECT

public:
    ScrollBarWidget(const WidgetContext& context, QWidget* parent = nullptr);

    const Look& look() const { return look_; }

protected:
    bool event(QEvent* event) override;

private:
    Look look_;
};

}  // namespace kit
