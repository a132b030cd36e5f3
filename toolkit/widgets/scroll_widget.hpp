// A vertical scrollable area with the styled scroll bar. Its content
// stands in the middle while it is shorter than the area; offered less height
// than the content needs, it takes what it is offered and scrolls.
#pragma once

#include <QScrollArea>

#include "toolkit/layout/child_layout.hpp"
#include "toolkit/widgets/widget_context.hpp"

namespace kit {

class ScrollWidget : public QScrollArea {
    Q_OBJECT

public:
    ScrollWidget(const WidgetContext& context, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    void set_children(const Children& children);

protected:
    // Tab goes on as it does outside; QScrollArea's own reveal, with margins
    // of its own, would undo the keyboard's (keyboard_focus.hpp).
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit_bar();

    QWidget* holder_;
    QWidget* child_ = nullptr;
};

}  // namespace kit
