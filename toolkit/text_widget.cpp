/*
 * Splits text at line breaks into one QTextLayout per paragraph, lays them out at a width and
 * remembers line counts for a few widths, so that height queries from the layout rarely lay out
 * again. TextWidget shows one such text, sized height for width. For selectable text it keeps an
 * anchor and a cursor as offsets into the whole content, set by press, drag and Select All, and
 * cleared when the focus leaves for good. Offsets count each line break as one character, which is
 * why draw and position_at advance each paragraph's start by its length plus one. set must come
 * before any layout, draw or hit test.
 */
#include "toolkit/text_widget.hpp"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>

#include "toolkit/qt_colour.hpp"

namespace yarvo {

void WrappedText::set(const std::string& content, double size) {
    const auto text = QString::fromStdString(content);
    // split always yields at least one piece, so paragraphs_ is empty only before the first set;
    // that check makes the first call build even when content and size match the members' starting
    // values.
    if (text == content_ && size == size_ && !paragraphs_.empty()) {
        return;
    }
    content_ = text;
    size_ = size;
    paragraphs_.clear();
    QFont font = QApplication::font();
    // Pixel sizes are whole numbers: a size of 13.6 gives 14.
    font.setPixelSize(int(std::lround(size)));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Each line break starts a paragraph; an empty one is an empty line.
    for (const auto& line : content_.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(line, font);
        layout->setTextOption(option);
        // Kept shaped: otherwise every layout and every paint shapes it anew.
        layout->setCacheEnabled(true);
        paragraphs_.push_back(std::move(layout));
    }
    // -1 matches no width that layout_at is given, and a negative natural width forces a new
    // measure; the remembered counts belonged to the old text.
    laid_out_width_ = -1;
    natural_width_ = -1;
    line_counts_.clear();
}

void WrappedText::layout_at(int width) {
    if (width == laid_out_width_) {
        return;
    }
    laid_out_width_ = width;
    line_count_ = 0;
    for (auto& paragraph : paragraphs_) {
        paragraph->beginLayout();
        for (auto line = paragraph->createLine(); line.isValid(); line = paragraph->createLine()) {
            line.setLineWidth(width);
            // Lines run on across paragraphs at a fixed pitch: with a pitch of 19.2, the third
            // line overall sits at 38.4.
            line.setPosition(QPointF(0, line_count_ * line_height()));
            ++line_count_;
        }
        paragraph->endLayout();
    }
    // At most remembered_widths counts are kept; the oldest goes first.
    if (line_counts_.size() == remembered_widths) {
        line_counts_.erase(line_counts_.begin());
    }
    line_counts_.push_back({width, line_count_});
}

// A remembered width answers without laying out again, so the current layout stays as draw left
// it. Three lines at a pitch of 19.2 give 57.6, rounded up to 58.
int WrappedText::height_for(int width) {
    width = std::max(width, 1);
    const auto known = std::find_if(line_counts_.begin(), line_counts_.end(),
                                    [&](const LineCount& count) { return count.width == width; });
    int lines = 0;
    if (known != line_counts_.end()) {
        lines = known->lines;
    } else {
        layout_at(width);
        lines = line_count_;
    }
    return int(std::ceil(lines * line_height()));
}

// The widest paragraph set on one line, rounded up; measured once per set.
int WrappedText::natural_width() {
    if (natural_width_ < 0) {
        natural_width_ = 0;
        for (const auto& paragraph : paragraphs_) {
            const QFontMetricsF measure(paragraph->font());
            natural_width_ = std::max(natural_width_,
                                      int(std::ceil(measure.horizontalAdvance(paragraph->text()))));
        }
    }
    return natural_width_;
}

void WrappedText::draw(QPainter& painter, QPointF origin, int width, const QRectF& exposed,
                       TextRange selected, const Role& highlight) {
    layout_at(std::max(width, 1));
    // Every paragraph shares one font, so the first one stands for all.
    const QFontMetricsF font_metrics(paragraphs_.empty() ? QFont() : paragraphs_.front()->font());
    // Centre each glyph line within its taller line box.
    const double lead = (line_height() - font_metrics.height()) / 2;
    QTextCharFormat marked;
    marked.setBackground(to_qcolor(highlight.colour));
    marked.setForeground(to_qcolor(highlight.text));
    int start = 0;  // of the paragraph within the text
    for (const auto& paragraph : paragraphs_) {
        QList<QTextLayout::FormatRange> formats;
        const int length = int(paragraph->text().size());
        // Clips the selection into this paragraph: a selection 3 to 10 and a paragraph starting at
        // 5 with length 4 give 0 to 4; a paragraph outside the selection gets to at most from and
        // no mark.
        const int from = std::max(selected.from - start, 0);
        const int to = std::min(selected.to - start, length);
        if (to > from) {
            formats.push_back({from, to - from, marked});
        }
        paragraph->draw(&painter, origin + QPointF(0, lead), formats, exposed);
        start += length + 1;
    }
}

int WrappedText::position_at(QPointF point, int width) {
    layout_at(std::max(width, 1));
    int start = 0;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        const auto& paragraph = *paragraphs_[i];
        for (int n = 0; n < paragraph.lineCount(); ++n) {
            const QTextLine line = paragraph.lineAt(n);
            const bool last = i + 1 == paragraphs_.size() && n + 1 == paragraph.lineCount();
            // Takes the first line whose box reaches below the point; the text's last line takes
            // any point below all lines.
            if (point.y() < line.y() + line_height() || last) {
                return start + line.xToCursor(point.x());
            }
        }
        start += int(paragraph.text().size()) + 1;
    }
    // Reached only when no paragraph has a line.
    return 0;
}

QString WrappedText::slice(TextRange range) const {
    return content_.mid(range.from, range.to - range.from);
}

TextWidget::TextWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes parent layouts ask heightForWidth, so wrapped text gets its height at the width it is
    // given.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TextWidget::apply(const Text& text) {
    if (text_ == text) {
        return;
    }
    // Only a change of content after an earlier text counts; the first apply raises no
    // NameChanged.
    const bool renamed = text_ && text_->content != text.content;
    text_ = text;
    wrapped_.set(text.content, text.size);
    // Old offsets may not fit the new content, so the selection collapses to the start.
    anchor_ = cursor_ = 0;
    // Click focus only: selectable text is focused by a click, never by Tab.
    setFocusPolicy(text.selectable ? Qt::ClickFocus : Qt::NoFocus);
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
    // The preferred size keeps each paragraph on one line.
    const int width = wrapped_.natural_width();
    return {width, wrapped_.height_for(width)};
}

QSize TextWidget::minimumSizeHint() const {
    return {0, int(std::ceil(wrapped_.line_height()))};
}

int TextWidget::heightForWidth(int width) const {
    return wrapped_.height_for(width);
}

void TextWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The text colour is the pen; the selection's format replaces it inside the selected range.
    painter.setPen(to_qcolor(window_colours(context_.theme).text));
    // A profile runs far past the window: only the lines in view are drawn.
    wrapped_.draw(painter, QPointF(0, 0), width(), event->rect(), selection(),
                  text_selection(context_.theme));
}

TextRange TextWidget::selection() const {
    // Ordered, so a selection dragged backwards is the same range.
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

void TextWidget::mousePressEvent(QMouseEvent* event) {
    if (!text_ || !text_->selectable || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int at = wrapped_.position_at(event->position(), width());
    // Shift keeps the old anchor and extends to the click; a plain click collapses to a caret
    // there.
    select(event->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
}

void TextWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!text_ || !text_->selectable || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    // A drag moves only the cursor; the anchor stays where the press was.
    select(anchor_, wrapped_.position_at(event->position(), width()));
}

void TextWidget::keyPressEvent(QKeyEvent* event) {
    if (!text_ || !text_->selectable) {
        event->ignore();
    } else if (event->matches(QKeySequence::SelectAll)) {
        select(0, wrapped_.length());
    } else if (event->matches(QKeySequence::Copy)) {
        // An empty selection leaves the clipboard as it was.
        if (!selection().empty()) {
            QGuiApplication::clipboard()->setText(wrapped_.slice(selection()));
        }
    } else {
        event->ignore();
    }
}

// One selection at a time, as in any window; a menu or another window
// taking the focus for a moment keeps it.
void TextWidget::focusOutEvent(QFocusEvent* event) {
    // Any other loss of focus clears the selection.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        select(0, 0);
    }
}

}  // namespace yarvo
