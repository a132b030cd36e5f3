// A radio option: circle, gap and a wrapping label; raises its event as soon
// as it is pressed anywhere on it, or on Space or Enter while it has the
// focus. Up and Down move the focus to the option above or below.
#pragma once

#include <QWidget>

#include "toolkit/event_sink.hpp"
#include "toolkit/text_widget.hpp"
#include "ui/element.hpp"

namespace yarvo {

class RadioWidget : public QWidget {
public:
    RadioWidget(const WidgetContext& context, QWidget* parent = nullptr);
    void apply(const RadioOption& option);
    const RadioOption& option() const { return option_; }
    // What a press does; also the accessible press.
    void activate();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static int label_offset();
    // The option next to this one in the list, above or below; null at an end.
    RadioWidget* neighbour(bool below) const;

    WidgetContext context_;
    RadioOption option_;
    mutable WrappedText label_;
    bool hovered_ = false;
};

}  // namespace yarvo
