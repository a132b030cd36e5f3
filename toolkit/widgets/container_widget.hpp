// One child placed within padding, sized and aligned as its element says,
// plain or on the box look's rounded fill. Its commands are Qt actions of the
// widget: their shortcuts work in the whole window while it is on screen and
// enabled, and they are its menu, for a right click in it and the Menu key
// from inside it, which reach it when nothing inside takes them.
#pragma once

#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "toolkit/element/element.hpp"
#include "toolkit/layout/child_layout.hpp"
#include "toolkit/widgets/widget_context.hpp"

namespace kit {

class ContainerWidget : public QWidget {
    Q_OBJECT

public:
    ContainerWidget(const WidgetContext& context, QWidget* parent = nullptr);
    void apply(const Container& container);
    void set_children(const Children& children);
    ContainerLook look() const { return look_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void offer(const std::vector<Command>& commands);

    WidgetContext context_;
    QVBoxLayout* box_;
    ContainerLook look_ = ContainerLook::Plain;
    Alignment align_x_ = Alignment::Start;
    Alignment align_y_ = Alignment::Start;
    bool fixed_width_ = false;
    QWidget* child_ = nullptr;
    std::vector<Command> commands_;
    QMenu* menu_ = nullptr;  // of the commands, made at its first opening
};

}  // namespace kit
