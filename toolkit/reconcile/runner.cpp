/*
 * RunnerBase owns the top-level window, installs the style's palette and the accessibility
 * factory, and hosts a Renderer inside a StackWidget. Widgets report events through send; these
 * are queued and applied as one batch on a later turn of the event loop. show retitles the window
 * when the title changes, renders the tree and flushes the layout. It calls KeyboardFocus before
 * and after the change, passing the modal layer, the controls and whether the screen is new.
 */
#include "toolkit/reconcile/runner.hpp"

#include <QApplication>
#include <QVBoxLayout>

#include "toolkit/focus/keyboard_focus.hpp"
#include "toolkit/focus/menu_key.hpp"
#include "toolkit/layout/flush.hpp"
#include "toolkit/paint/qt_colour.hpp"
#include "toolkit/reconcile/accessibility.hpp"
#include "toolkit/reconcile/renderer.hpp"
#include "toolkit/widgets/qt_palette.hpp"
#include "toolkit/widgets/stack_widget.hpp"

namespace kit {

RunnerBase::RunnerBase(const Style& style, const TextMenuWords& menu_words) : window_(new QWidget) {
    const Look look = look_of(style);
    const QPalette palette = qt_palette(look.roles);
    window_->setPalette(palette);
    // Qt's own menus and dialogs are windows of their own, which take the
    // application's palette, not their parent's.
    QApplication::setPalette(palette);
    window_->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    host_ = new StackWidget;
    layout->addWidget(host_);
    install_accessibility();
    keyboard_focus_ = new KeyboardFocus(look, *window_);
    open_menus_with_shift_f10(*window_);
    renderer_ = std::make_unique<Renderer>(
        *host_, WidgetContext{look, [this](const Event& event) { send(event); }, menu_words});
}

RunnerBase::~RunnerBase() = default;

void RunnerBase::send(const Event& event) {
    // Only the first event of a batch schedules apply_pending. Example: two presses before the
    // loop runs are applied together in one call.
    if (pending_.empty()) {
        QMetaObject::invokeMethod(this, &RunnerBase::apply_pending, Qt::QueuedConnection);
    }
    pending_.push_back(event);
}

void RunnerBase::apply_pending() {
    // Taken out before apply, so events sent during apply start a new batch with its own queued
    // call.
    const auto batch = std::move(pending_);
    pending_.clear();
    apply(batch);
}

void RunnerBase::show(Element tree, const std::string& title, bool new_screen) {
    if (title != title_) {
        title_ = title;
        window_->setWindowTitle(QString::fromStdString(title_));
    }
    // before_change runs while the old widgets still exist; after_change runs once the layout is
    // flushed, so geometry is current.
    keyboard_focus_->before_change();
    renderer_->render(std::move(tree));
    flush_layout();
    keyboard_focus_->after_change(renderer_->modal_layer(), renderer_->controls(), new_screen);
}

}  // namespace kit
