// What a row and a column share: children one after another with the
// layout's padding, spacing and alignment across.
#pragma once

#include <QBoxLayout>
#include <QWidget>
#include <vector>

#include "toolkit/element/element.hpp"
#include "toolkit/layout/child_layout.hpp"

namespace kit {

class LinearWidget : public QWidget {
    Q_OBJECT

public:
    void apply(const Layout& layout);
    void set_children(const Children& children);

    QSize sizeHint() const override;

protected:
    LinearWidget(Qt::Orientation orientation, QWidget* parent);

private:
    Qt::Orientation orientation_;
    QBoxLayout* box_;
    Layout layout_;
    std::vector<QWidget*> widgets_;
};

}  // namespace kit
