// A button painted in its look; sends its event when a press on it is
// released over it, or on Space or Enter while it has the focus.
#pragma once

#include "toolkit/element/element.hpp"
#include "toolkit/widgets/control_widget.hpp"
#include "toolkit/widgets/wrapped_text.hpp"

namespace kit {

class ButtonWidget : public ControlWidget {
    Q_OBJECT

public:
    ButtonWidget(const WidgetContext& context, QWidget* parent = nullptr);
    void apply(const Button& button);
    const Button& button() const { return button_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonState state() const;

    Button button_;
    mutable WrappedText label_;
};

class ButtonAccessible : public ControlAccessible {
public:
    explicit ButtonAccessible(ButtonWidget* button)
        : ControlAccessible(button, QAccessible::Button) {}
};

}  // namespace kit
