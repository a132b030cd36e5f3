// Children one above the other. The children that are arrow stops (the
// options) form one group of Qt's, in which Up and Down move the focus as in
// a list of choices (control_widget.cpp); the group is not exclusive, since an
// option's mark comes from its element.
#pragma once

#include <QButtonGroup>

#include "toolkit/widgets/linear_widget.hpp"

namespace kit {

class ColumnWidget : public LinearWidget {
    Q_OBJECT

public:
    explicit ColumnWidget(QWidget* parent = nullptr);
    void set_children(const Children& children);

private:
    QButtonGroup* stops_;
};

}  // namespace kit
