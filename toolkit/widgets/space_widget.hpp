// The flexible space: takes the free width of a row, shared equally.
#pragma once

#include <QWidget>

namespace kit {

class SpaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit SpaceWidget(QWidget* parent = nullptr) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {0, 0}; }
};

}  // namespace kit
