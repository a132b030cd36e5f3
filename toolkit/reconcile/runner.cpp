#include "toolkit/reconcile/runner.hpp"

#include <QVBoxLayout>

#include "toolkit/focus/keyboard_focus.hpp"
#include "toolkit/focus/menu_key.hpp"
#include "toolkit/layout/flush.hpp"
#include "toolkit/reconcile/accessibility.hpp"
#include "toolkit/reconcile/renderer.hpp"
#include "toolkit/widgets/qt_colour.hpp"
#include "toolkit/widgets/stack_widget.hpp"

namespace yarvo {

RunnerBase::RunnerBase(Theme theme, const TextMenuWords& menu_words) : window_(new QWidget) {
    QPalette palette = window_->palette();
    const auto colours = window_colours(theme);
    palette.setColor(QPalette::Window, to_qcolor(colours.background));
    palette.setColor(QPalette::Base, to_qcolor(colours.background));
    palette.setColor(QPalette::WindowText, to_qcolor(colours.text));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    host_ = new StackWidget;
    layout->addWidget(host_);
    install_accessibility();
    keyboard_focus_ = new KeyboardFocus(theme, *window_);
    open_menus_with_shift_f10(*window_);
    renderer_ = std::make_unique<Renderer>(
        *host_, WidgetContext{theme, [this](const Event& event) { send(event); }, menu_words});
}

RunnerBase::~RunnerBase() = default;

void RunnerBase::send(const Event& event) {
    if (pending_.empty()) {
        QMetaObject::invokeMethod(this, &RunnerBase::apply_pending, Qt::QueuedConnection);
    }
    pending_.push_back(event);
}

void RunnerBase::apply_pending() {
    const auto batch = std::move(pending_);
    pending_.clear();
    apply(batch);
}

void RunnerBase::show(Element tree, const std::string& title, bool new_screen) {
    if (title != title_) {
        title_ = title;
        window_->setWindowTitle(QString::fromStdString(title_));
    }
    keyboard_focus_->before_change();
    renderer_->render(std::move(tree));
    flush_layout();
    keyboard_focus_->after_change(renderer_->modal_layer(), renderer_->controls(), new_screen);
}

}  // namespace yarvo
