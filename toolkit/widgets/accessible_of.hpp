// The one shape of our accessible interfaces: each tells what the element its
// widget took says, read through the widget's own class.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

namespace kit {

template <class Widget, class Base = QAccessibleWidget>
class AccessibleOf : public Base {
public:
    AccessibleOf(Widget* widget, QAccessible::Role role) : Base(widget, role) {}

protected:
    const Widget& shown() const { return *static_cast<const Widget*>(this->object()); }
    Widget& shown() { return *static_cast<Widget*>(this->object()); }
};

}  // namespace kit
