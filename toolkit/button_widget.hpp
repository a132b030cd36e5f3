// A button painted in its look; raises its event when a press on it is
// released over it, or on Space or Enter while it has the focus.
#pragma once

#include "toolkit/control_widget.hpp"
#include "toolkit/text_widget.hpp"
#include "ui/element.hpp"

namespace yarvo {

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

}  // namespace yarvo
