// What the button and the option share. A pointer press raises the element's
// event (at once, or at a release over the control), as do Space and Enter
// while it has the focus, never a held key's repeats; hover and press light it
// until it is disabled; focus given by the keyboard brings it into view; and
// assistive tools hear of a new name. The widgets keep painting and sizing.
//
// On QAbstractButton for its press, release and down state; never checkable:
// an option's mark comes from its element, never from Qt's checked state.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <string>

#include "toolkit/event_sink.hpp"
#include "toolkit/hover.hpp"

namespace yarvo {

class ControlWidget : public Hover<QAbstractButton> {
    Q_OBJECT

public:
    // What a click or a press does; also the accessible press.
    void activate();
    // The focus moved here by a key other than Tab (an arrow), shown in view.
    void focus_by_key();
    // What assistive tools call the control.
    const std::string& name() const { return name_; }

protected:
    // When a pointer press raises the event.
    enum class Fires { OnPress, OnRelease };

    ControlWidget(const WidgetContext& context, Fires fires, QWidget* parent);

    // Takes the element's name and event; a new name is announced.
    void set_control(const std::string& name, const TestEvent& event);
    // Tells assistive tools that what they read of the control changed.
    void announce(QAccessible::Event change);
    const WidgetContext& context() const { return context_; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    WidgetContext context_;
    Fires fires_;
    std::string name_;
    TestEvent event_;
};

}  // namespace yarvo
