/*
 * Shows a Text element as wrapped text and, when it is selectable, lets the mouse and keys select,
 * copy and clear a range of it. The selection is anchor_ and cursor_, positions in wrapped_;
 * select changes them and repaints, and selection orders them for painting, copying and the menu.
 * A press soon and near after a double click, timed by double_clicked_, selects a paragraph; the
 * context menu is built once and keeps its own entries.
 */
#include "toolkit/widgets/text_widget.hpp"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/focus/keys.hpp"
#include "toolkit/paint/qt_colour.hpp"
#include "toolkit/widgets/context_menu.hpp"
#include "toolkit/widgets/spoken.hpp"

namespace kit {

TextWidget::TextWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TextWidget::apply(const Text& text) {
    // An unchanged element returns early, keeping the selection already made.
    if (text_ == text) {
        return;
    }
    // No previous text, on the first apply, is not a rename: nothing is announced.
    const bool renamed = text_ && text_->content != text.content;
    text_ = text;
    wrapped_.set(text.content, text.size, context_.look.metrics.line_height);
    // A new content makes old positions meaningless, so the selection goes back to empty at 0.
    anchor_ = cursor_ = 0;
    set_focusable(*this, text.selectable ? Focusable::ByClick : Focusable::Never);
    if (text.selectable) {
        setCursor(Qt::IBeamCursor);
    } else {
        unsetCursor();
    }
    updateGeometry();
    update();
    if (renamed) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QSize TextWidget::sizeHint() const {
    const int width = wrapped_.natural_width();
    return {width, wrapped_.height_for(width)};
}

QSize TextWidget::minimumSizeHint() const {
    // Width 0: the text can wrap to any narrowness, but stays at least one line high.
    return {0, int(std::ceil(wrapped_.line_height()))};
}

int TextWidget::heightForWidth(int width) const {
    return wrapped_.height_for(width);
}

void TextWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(to_qcolor(window_colours(context_.look.roles).text));
    // A long text runs far past the window: only the lines in view are drawn.
    wrapped_.draw(painter, QPointF(0, 0), width(), event->rect(), selection(),
                  text_selection(context_.look.roles));
}

TextRange TextWidget::selection() const {
    // anchor_ is where a selection started and lies after cursor_ after a drag backwards; e.g.
    // anchor 9, cursor 3 gives 3 to 9.
    return {std::min(anchor_, cursor_), std::max(anchor_, cursor_)};
}

void TextWidget::select(int anchor, int cursor) {
    if (anchor == anchor_ && cursor == cursor_) {
        return;
    }
    anchor_ = anchor;
    cursor_ = cursor;
    update();
}

bool TextWidget::selecting(const QMouseEvent& event) const {
    return text_ && text_->selectable && is_primary(event);
}

void TextWidget::mousePressEvent(QMouseEvent* event) {
    if (!selecting(*event)) {
        event->ignore();
        return;
    }
    // Qt gives a press, a double click, then another press; that third one counts only within the
    // double-click interval and the start-drag distance of the double click, and then selects the
    // paragraph.
    if (double_clicked_.isValid() &&
        double_clicked_.elapsed() < QApplication::doubleClickInterval() &&
        (event->position() - double_click_at_).manhattanLength() <
            QApplication::startDragDistance()) {
        // Invalidated so a fourth press starts a plain selection again.
        double_clicked_.invalidate();
        const TextRange paragraph = wrapped_.paragraph_at(event->position(), width());
        select(paragraph.from, paragraph.to);
        return;
    }
    const int at = wrapped_.position_at(event->position(), width());
    // Shift keeps the anchor and extends to the press; otherwise the press sets both, an empty
    // selection at that point.
    select(event->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
}

void TextWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!text_ || !text_->selectable || !is_primary_held(*event)) {
        event->ignore();
        return;
    }
    select(anchor_, wrapped_.position_at(event->position(), width()));
}

void TextWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!selecting(*event)) {
        event->ignore();
        return;
    }
    double_clicked_.start();
    double_click_at_ = event->position();
    const TextRange word = wrapped_.word_at(event->position(), width());
    select(word.from, word.to);
}

// Qt's own selectable texts offer copy and select all, here in the program's
// words; then the commands of the container the text lies in.
void TextWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (!text_ || !text_->selectable) {
        event->ignore();
        return;
    }
    if (!menu_) {
        menu_ = new QMenu(this);
        const auto& words = context_.menu_words;
        copying_ = menu_->addAction(QString::fromStdString(words.copy), this, &TextWidget::copy);
        copying_->setShortcut(QKeySequence::Copy);
        auto* all = menu_->addAction(QString::fromStdString(words.select_all), this,
                                     [this] { select(0, wrapped_.length()); });
        all->setShortcut(QKeySequence::SelectAll);
        // Copy and Select all, the only entries kept from one showing to the next.
        own_entries_ = menu_->actions();
        separator_ = new QAction(menu_);
        separator_->setSeparator(true);
    }
    copying_->setEnabled(!selection().empty());
    // The separator and borrowed commands of the last showing go first, so they never pile up.
    for (auto* action : menu_->actions()) {
        if (!own_entries_.contains(action)) {
            menu_->removeAction(action);
        }
    }
    if (const auto commands = surrounding_commands(); !commands.isEmpty()) {
        menu_->addAction(separator_);
        menu_->addActions(commands);
    }
    // A long profile's own middle, where Qt opens a keyboard's menu, can lie
    // far out of view.
    pop_up(*menu_, *event, *this);
}

// The actions of the nearest widget around that has any: a container's commands.
QList<QAction*> TextWidget::surrounding_commands() const {
    // Walks up the parents to the first with actions; with none the list is empty and the menu
    // gets no separator.
    for (auto* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (!widget->actions().isEmpty()) {
            return widget->actions();
        }
    }
    return {};
}

void TextWidget::copy() const {
    if (!selection().empty()) {
        QGuiApplication::clipboard()->setText(wrapped_.slice(selection()));
    }
}

void TextWidget::keyPressEvent(QKeyEvent* event) {
    if (!text_ || !text_->selectable) {
        event->ignore();
    } else if (event->matches(QKeySequence::SelectAll)) {
        select(0, wrapped_.length());
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (is_escape(*event) && !selection().empty()) {
        // Escape clears a selection; with nothing selected it is ignored and passes on to the
        // widgets around.
        select(0, 0);
    } else {
        event->ignore();
    }
}

// One selection at a time, as in any window; a menu or another window
// taking the focus for a moment keeps it.
void TextWidget::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        select(0, 0);
    }
}

QString TextAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? spoken(shown().text().content)
                                     : QAccessibleWidget::text(kind);
}

QAccessible::Role TextAccessible::role() const {
    return shown().text().role == TextRole::Heading ? QAccessible::Heading
                                                    : QAccessible::StaticText;
}

}  // namespace kit
