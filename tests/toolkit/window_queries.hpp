// What a test reads of a window, through what the window shows and what its
// accessible interfaces tell (the role and name a screen reader hears), never
// a widget's insides: the toolkit's tests and the program's share it.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace kit::testing {

// The widgets of a class shown in window, from top to bottom.
template <class Widget>
std::vector<Widget*> shown(QWidget& window) {
    std::vector<Widget*> found;
    for (auto* widget : window.findChildren<Widget*>()) {
        if (widget->isVisibleTo(&window)) found.push_back(widget);
    }
    std::stable_sort(found.begin(), found.end(), [&](QWidget* a, QWidget* b) {
        return a->mapTo(&window, QPoint()).y() < b->mapTo(&window, QPoint()).y();
    });
    return found;
}

// A button or an option: what a screen reader calls a control.
inline bool is_button_or_option(QWidget* widget) {
    const auto* accessible = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return accessible && (accessible->role() == QAccessible::Button ||
                          accessible->role() == QAccessible::RadioButton);
}

// The name a screen reader says for widget.
inline std::string accessible_name(QWidget* widget) {
    const auto* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

// The controls shown in window, from top to bottom.
inline std::vector<QWidget*> controls(QWidget& window) {
    auto found = shown<QWidget>(window);
    std::erase_if(found, [](QWidget* widget) { return !is_button_or_option(widget); });
    return found;
}

// The shown control of that name, or null.
inline QWidget* control(QWidget& window, const std::string& name) {
    for (auto* widget : controls(window)) {
        if (accessible_name(widget) == name) return widget;
    }
    return nullptr;
}

// The name of the control that has the focus; "nothing" or "another widget".
inline std::string focused() {
    QWidget* widget = QApplication::focusWidget();
    if (!widget) return "nothing";
    return is_button_or_option(widget) ? accessible_name(widget) : "another widget";
}

}  // namespace kit::testing
