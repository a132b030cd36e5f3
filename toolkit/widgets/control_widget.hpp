// What the button and the option share. A press of the primary button sends
// the element's event (at once, or at a release over the control), as do
// Space and Enter while it has the focus, never a held key's repeats
// (focus/keys.hpp); hover and press light it until it is disabled; assistive
// tools hear of a new name. The widgets keep painting and sizing.
//
// On QAbstractButton for its press, release and down state, and its text as
// the name; never checkable: an option's mark comes from its element, never
// from Qt's checked state.
#pragma once

#include <QAbstractButton>
#include <string>

#include "toolkit/widgets/accessible_of.hpp"
#include "toolkit/widgets/widget_context.hpp"

namespace kit {

class ControlWidget : public QAbstractButton {
    Q_OBJECT

public:
    // What a click or a press does; also the accessible press.
    void activate();

protected:
    // When a pointer press sends the event.
    enum class Fires { OnPress, OnRelease };

    ControlWidget(const WidgetContext& context, Fires fires, QWidget* parent);

    // Takes the element's name and event; QAbstractButton announces a new name.
    void set_control(const std::string& name, const Event& event);
    // Tells assistive tools that what they read of the control changed.
    void announce(QAccessible::Event change);
    const WidgetContext& context() const { return context_; }
    // Lit by the pointer, as Qt's styles tell it: under the pointer and
    // enabled (a disabled control is never told of the pointer's leaving).
    bool hovered() const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    WidgetContext context_;
    Fires fires_;
    Event event_;
};

// A control whose press action does what a click does, focus included.
// Ours, not Qt's QAccessibleButton: that presses by animateClick, a tenth of a
// second later and leaving the focus where it was.
class ControlAccessible : public AccessibleOf<ControlWidget> {
public:
    using AccessibleOf::AccessibleOf;

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;
};

}  // namespace kit
