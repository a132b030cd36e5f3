#include "toolkit/widgets/column_widget.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace yarvo {

void ColumnWidget::set_children(const Children& children) {
    LinearWidget::set_children(children);
    stops_.clear();
    for (const auto& child : children) {
        if (child.arrow_stop) stops_.push_back(child.widget);
    }
}

// The focus moved by an arrow comes into view by the keyboard's one rule.
void ColumnWidget::keyPressEvent(QKeyEvent* event) {
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    std::vector<QWidget*> shown;
    std::copy_if(stops_.begin(), stops_.end(), std::back_inserter(shown),
                 [](QWidget* stop) { return stop->isVisible(); });
    const auto focused = std::find(shown.begin(), shown.end(), QApplication::focusWidget());
    if (step == 0 || focused == shown.end()) {
        event->ignore();
        return;
    }
    const auto index = std::ptrdiff_t(focused - shown.begin()) + step;
    if (index >= 0 && index < std::ptrdiff_t(shown.size())) {
        shown[std::size_t(index)]->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace yarvo
