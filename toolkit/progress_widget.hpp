// A progress bar: a track with its filled part, 30 high.
#pragma once

#include <QWidget>

#include "toolkit/event_sink.hpp"
#include "ui/element.hpp"

namespace yarvo {

class ProgressWidget : public QWidget {
    Q_OBJECT

public:
    ProgressWidget(const WidgetContext& context, QWidget* parent = nullptr);
    void apply(const ProgressBar& bar);
    const ProgressBar& bar() const { return bar_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WidgetContext context_;
    ProgressBar bar_;
};

}  // namespace yarvo
