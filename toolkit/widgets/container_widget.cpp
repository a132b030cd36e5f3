/*
 * Takes a Container element: padding becomes the layout's margins, and its sizes, look, alignment
 * and commands are kept. set_children then places the one child with the alignment apply kept, so
 * apply comes first. The commands become window-wide shortcut actions, which also fill a popup
 * context menu.
 */
#include "toolkit/widgets/container_widget.hpp"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>

#include "toolkit/paint/qt_colour.hpp"
#include "toolkit/widgets/context_menu.hpp"

namespace kit {

ContainerWidget::ContainerWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context), box_(new QVBoxLayout(this)) {
    box_->setContentsMargins(0, 0, 0, 0);
    box_->setSpacing(0);
}

void ContainerWidget::apply(const Container& container) {
    box_->setContentsMargins(margins(container.padding));
    apply_lengths(*this, container.width, container.height);
    // Only a change of look needs a repaint; margins and sizes go through the layout.
    if (look_ != container.look) {
        look_ = container.look;
        update();
    }
    align_x_ = container.align_x;
    align_y_ = container.align_y;
    fixed_width_ = container.width.kind == Length::Kind::Fixed;
    offer(container.commands);
}

void ContainerWidget::offer(const std::vector<Command>& commands) {
    // Unchanged commands keep their actions, so the menu's entries keep the accessible interfaces
    // bound to them.
    if (commands == commands_) {
        return;
    }
    commands_ = commands;
    for (auto* action : actions()) {
        removeAction(action);
        delete action;
    }
    for (const auto& command : commands_) {
        auto* action = new QAction(QString::fromStdString(command.label), this);
        action->setShortcut(
            QKeySequence(QString::fromStdString(command.shortcut), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        // A held key acts once, as on the controls.
        action->setAutoRepeat(false);
        connect(action, &QAction::triggered, this,
                [send = context_.send, event = command.event] { send(event); });
        addAction(action);
    }
}

// Qt's ActionsContextMenu would run the menu in a loop of its own until it
// closes; a popup returns at once, as a text's menu does.
void ContainerWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (actions().isEmpty()) {
        event->ignore();
        return;
    }
    if (!menu_) {
        menu_ = new QMenu(this);
    }
    menu_->clear();
    menu_->addActions(actions());
    pop_up(*menu_, *event, *this);
}

QSize ContainerWidget::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    if (fixed_width_) {
        // A fixed-width container prefers its maximum width over the layout's hint.
        hint.setWidth(maximumWidth());
    }
    return hint;
}

void ContainerWidget::set_children(const Children& children) {
    // children must hold at least one entry; only the first is placed.
    replace_only_child(*box_, child_, children.front().widget);
    box_->setAlignment(child_, placement(align_x_, align_y_, children.front()));
}

void ContainerWidget::paintEvent(QPaintEvent*) {
    // A plain container paints nothing, so what lies behind it shows.
    if (look_ == ContainerLook::Plain) {
        return;
    }
    QPainter painter(this);
    fill_rounded(painter, rect(), box_fill(context_.look.roles), context_.look);
}

}  // namespace kit
