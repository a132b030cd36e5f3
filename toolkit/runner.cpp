#include "toolkit/runner.hpp"

#include <QAccessible>
#include <QApplication>
#include <QVBoxLayout>

#include "toolkit/accessibility.hpp"
#include "toolkit/focus_ring.hpp"
#include "toolkit/layout_widgets.hpp"
#include "toolkit/qt_colour.hpp"
#include "toolkit/renderer.hpp"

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
    new FocusRing(theme, *window_);
    renderer_ = std::make_unique<Renderer>(
        *host_, WidgetContext{theme, [this](const TestEvent& event) { raise(event); }});
    rebuild();
}

Runner::~Runner() = default;

void Runner::raise(const TestEvent& event) {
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
    const std::size_t layers_before = renderer_->layer_count();
    QWidget* focused_before = QApplication::focusWidget();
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
    place_focus(layers_before, focused_before, new_screen);
}

// A new screen puts the focus on its first control, so a whole test can be
// taken with the arrows and Space: a question's top option, the report's
// About. An opened layer takes the focus and gives it back when it closes.
void Runner::place_focus(std::size_t layers_before, QWidget* focused_before, bool new_screen) {
    const std::size_t layers = renderer_->layer_count();
    if (layers > layers_before) {
        opener_ = focused_before;
    }
    QWidget* target = nullptr;
    if (layers < layers_before && opener_ && opener_->isVisibleTo(window_.get())) {
        target = opener_;
    } else if (layers != layers_before || new_screen) {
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
