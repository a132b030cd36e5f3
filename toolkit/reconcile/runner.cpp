#include "toolkit/reconcile/runner.hpp"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>

#include "toolkit/reconcile/accessibility.hpp"
#include "toolkit/reconcile/renderer.hpp"
#include "toolkit/focus/keyboard_focus.hpp"
#include "toolkit/widgets/modal_widget.hpp"
#include "toolkit/widgets/qt_colour.hpp"
#include "toolkit/widgets/stack_widget.hpp"

namespace yarvo {
namespace {

// Laying out asks again for the widgets it resized, a level of nesting a pass,
// and a scroll area re-deciding its bar asks at every pass, so the flush is
// bounded, not run dry. The latency figures were measured with three; the
// widget tests also pass with one.
constexpr int layout_passes = 3;

}  // namespace

Runner::Runner(Program program, Theme theme)
    : program_(std::move(program)), state_(program_.create_state()), window_(new QWidget) {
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
    renderer_ = std::make_unique<Renderer>(
        *host_, WidgetContext{theme, [this](const TestEvent& event) { send(event); }});
    rebuild();
}

Runner::~Runner() = default;

void Runner::send(const TestEvent& event) {
    if (pending_.empty()) {
        QMetaObject::invokeMethod(this, &Runner::apply_batch, Qt::QueuedConnection);
    }
    pending_.push_back(event);
}

void Runner::apply_batch() {
    const auto batch = std::move(pending_);
    pending_.clear();
    for (const auto& event : batch) {
        program_.update(state_, event);
        // Later presses of this batch were aimed at the screen just left, and
        // could answer a question the user has not seen.
        if (!program_.same_screen(*shown_, state_)) {
            break;
        }
    }
    rebuild();
}

void Runner::rebuild() {
    auto title = program_.title(state_);
    if (title != title_) {
        title_ = std::move(title);
        window_->setWindowTitle(QString::fromStdString(title_));
    }
    // Alive until the event loop deletes it, should this rebuild close it.
    const QPointer<ModalWidget> modal_before = renderer_->modal();
    const bool new_screen = !shown_ || !program_.same_screen(*shown_, state_);
    shown_ = state_;
    renderer_->render(program_.view(state_));
    // Lay the new widgets out and mark them for painting now, before the frame
    // already asked for is painted: else it shows them unplaced, and each
    // widget shown asks for a later repaint of itself, a second whole frame.
    for (int pass = 0; pass < layout_passes; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    place_focus(modal_before, new_screen);
}

// A new screen puts the focus on its first control, so a whole test can be
// taken with the arrows and Space: a question's top option, the report's
// About. An opened modal layer takes the focus, and gives it back to where it
// was when it closes.
void Runner::place_focus(ModalWidget* modal_before, bool new_screen) {
    ModalWidget* modal = renderer_->modal();
    if (modal_before && modal != modal_before) {
        if (QWidget* opener = modal_before->opener()) {
            keyboard_focus_->give_back(*opener);
            return;
        }
    }
    QWidget* target = nullptr;
    if (modal != modal_before || new_screen) {
        const auto controls = renderer_->controls();
        target = controls.empty() ? nullptr : controls.front();
    }
    if (!target) {
        return;
    }
    if (target->hasFocus()) {
        // The widget stayed and shows another question: say so once more.
        QAccessibleEvent event(target, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    } else {
        target->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace yarvo
