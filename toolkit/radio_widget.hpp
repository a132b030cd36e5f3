// A radio option: circle, gap and a wrapping label; raises its event as soon
// as it is pressed anywhere on it.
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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static int label_offset();

    WidgetContext context_;
    RadioOption option_;
    mutable WrappedText label_;
    bool hovered_ = false;
};

}  // namespace yarvo
