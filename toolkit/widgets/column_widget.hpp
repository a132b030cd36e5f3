// Children one above the other. Up and Down move the focus between the
// children that are arrow stops (the options), as in a list of choices, and
// stay at its ends; on any other child they are left to the scroll area.
#pragma once

#include <vector>

#include "toolkit/widgets/linear_widget.hpp"

namespace yarvo {

class ColumnWidget : public LinearWidget {
    Q_OBJECT

public:
    explicit ColumnWidget(QWidget* parent = nullptr) : LinearWidget(Qt::Vertical, parent) {}
    void set_children(const Children& children);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<QWidget*> stops_;
};

}  // namespace yarvo
