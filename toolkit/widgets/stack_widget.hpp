// Layers all shown at once, the last on top; a layer above the bottom one lies
// over it and never makes the window bigger, so the screen beneath keeps its
// size and scroll offset. What a layer over the screen does besides is the
// modal's (modal_widget.hpp).
#pragma once

#include <QStackedLayout>
#include <QWidget>
#include <vector>

#include "toolkit/layout/child_layout.hpp"

namespace kit {

class StackWidget : public QWidget {
    Q_OBJECT

public:
    explicit StackWidget(QWidget* parent = nullptr);
    void set_children(const Children& children);

private:
    QStackedLayout* layers_;
    std::vector<QWidget*> widgets_;
};

}  // namespace kit
