/*
 * Opens a context menu at the pointer when a mouse opened it. One opened by the keyboard opens at
 * the event's place if that lies in the owner's visible part, else in that part's middle, with its
 * first enabled entry that is not a separator made current.
 */
#include "toolkit/widgets/context_menu.hpp"

#include <QAction>

namespace kit {

void pop_up(QMenu& menu, const QContextMenuEvent& event, const QWidget& owner) {
    if (event.reason() != QContextMenuEvent::Keyboard) {
        menu.popup(event.globalPos());
        return;
    }
    const QRect shown = owner.visibleRegion().boundingRect();
    const QPoint at = owner.mapFromGlobal(event.globalPos());
    // For example, when the focused widget is scrolled half out of view, the menu opens in the
    // middle of what still shows.
    menu.popup(owner.mapToGlobal(shown.contains(at) ? at : shown.center()));
    for (auto* action : menu.actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
            menu.setActiveAction(action);
            break;
        }
    }
}

}  // namespace kit
