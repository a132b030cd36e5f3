// Children side by side.
#pragma once

#include "toolkit/widgets/linear_widget.hpp"

namespace kit {

class RowWidget : public LinearWidget {
    Q_OBJECT

public:
    explicit RowWidget(QWidget* parent = nullptr) : LinearWidget(Qt::Horizontal, parent) {}
};

}  // namespace kit
