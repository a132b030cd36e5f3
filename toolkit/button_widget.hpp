// A button painted in its look; raises its event when a press on it is
// released over it, or on Space or Enter while it has the focus.
#pragma once

#include <QWidget>

#include "toolkit/event_sink.hpp"
#include "toolkit/text_widget.hpp"
#include "ui/element.hpp"

namespace yarvo {

class ButtonWidget : public QWidget {
public:
    ButtonWidget(const WidgetContext& context, QWidget* parent = nullptr);
    void apply(const Button& button);
    const Button& button() const { return button_; }
    // What a click does; also the accessible press.
    void activate();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ButtonState state() const;

    WidgetContext context_;
    Button button_;
    mutable WrappedText label_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace yarvo
