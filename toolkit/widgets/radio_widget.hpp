// A radio option: circle, gap and a wrapping label; sends its event as soon
// as it is pressed anywhere on it, or on Space or Enter while it has the
// focus. The column that holds it moves the focus on Up and Down.
#pragma once

#include "toolkit/element/element.hpp"
#include "toolkit/widgets/control_widget.hpp"
#include "toolkit/widgets/wrapped_text.hpp"

namespace kit {

class RadioWidget : public ControlWidget {
    Q_OBJECT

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

private:
    int label_offset() const;

    RadioOption option_;
    mutable WrappedText label_;
};

// A radio button, checked as its element is marked, described as it says.
class RadioAccessible : public AccessibleOf<RadioWidget, ControlAccessible> {
public:
    explicit RadioAccessible(RadioWidget* radio) : AccessibleOf(radio, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
};

}  // namespace kit
