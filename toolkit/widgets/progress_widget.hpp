// A progress bar: a track with its filled part, the style's progress_height
// high. Qt's QProgressBar,
// painted in our look; Qt's own accessible interface tells its value.
#pragma once

#include <QProgressBar>

#include "toolkit/element/element.hpp"
#include "toolkit/widgets/widget_context.hpp"

namespace kit {

class ProgressWidget : public QProgressBar {
    Q_OBJECT

public:
    ProgressWidget(const WidgetContext& context, QWidget* parent = nullptr);
    void apply(const ProgressBar& bar);
    const ProgressBar& bar() const { return bar_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WidgetContext context_;
    ProgressBar bar_;
};

}  // namespace kit
