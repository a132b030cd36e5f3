// Menus as a test meets them: what one shows, and the Menu key.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include "settle.hpp"

namespace kit::testing {

// The entries of the menu that open() shows, blocking or not; then closed.
// "-" is a separator, and a shortcut follows its entry after a tab. The
// offscreen platform gives the window back no activation when a menu closes,
// as a desktop does: done here.
inline QStringList menu_after(const std::function<void()>& open) {
    QWidget* window = QApplication::activeWindow();
    QStringList entries;
    bool seen = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || seen) return;
        seen = true;
        for (const auto* action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-")
                        : action->shortcut().isEmpty()
                            ? action->text()
                            : action->text() + '\t' + action->shortcut().toString());
        }
        menu->close();
    });
    look.start(5);
    open();
    for (int i = 0; i < 100 && !seen; ++i) QTest::qWait(5);
    settle();
    if (window) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    return entries;
}

// The Menu key as the platforms deliver it: to the focused widget, at its middle.
inline void menu_key() {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    const QPoint middle = focused->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, focused->mapToGlobal(middle));
    QApplication::sendEvent(focused, &event);
}

}  // namespace kit::testing
