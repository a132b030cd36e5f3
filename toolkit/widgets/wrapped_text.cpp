/*
 * Lays out a text as one QTextLayout per paragraph, a paragraph being what lies between line
 * breaks, and answers sizes, painting and hit tests from those layouts. set rebuilds the layouts
 * only when the content, pixel size or line height changes, and then drops every cached width.
 * layout_at wraps all paragraphs at one width on a single grid of line_height() steps and
 * remembers the line counts of the last four widths, so height_for can answer repeated queries
 * without laying out again. draw and hit lay out at the width they are given, so their positions
 * match that width.
 */
#include "toolkit/widgets/wrapped_text.hpp"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>

#include "toolkit/paint/qt_colour.hpp"

namespace kit {

void WrappedText::set(const std::string& content, std::optional<double> size, double line_height) {
    const auto text = QString::fromStdString(content);
    QFont font = QApplication::font();
    // A font set in points reports a pixelSize() of -1, so its pixel size is read through
    // QFontInfo instead.
    const double pixels =
        size ? *size
             : double(font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
    // The empty-paragraphs check makes the first call build layouts even when its values equal the
    // defaults.
    if (text == content_ && pixels == size_ && line_height == line_height_ &&
        !paragraphs_.empty()) {
        return;
    }
    content_ = text;
    size_ = pixels;
    line_height_ = line_height;
    paragraphs_.clear();
    // The font takes the rounded size (14.4 becomes 14), while size_ keeps 14.4, so line spacing
    // follows the unrounded value.
    font.setPixelSize(int(std::lround(pixels)));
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
    // New layouts invalidate the laid-out width, the natural width and every remembered line
    // count.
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
            // Line positions keep counting across paragraphs, so all paragraphs share one grid:
            // two paragraphs of two lines each put their lines at 0, 1, 2 and 3 line heights, and
            // draw can paint every paragraph from the same origin.
            line.setPosition(QPointF(0, line_count_ * line_height()));
            ++line_count_;
        }
        paragraph->endLayout();
    }
    // At most remembered_widths entries are kept, and the oldest is dropped first.
    if (line_counts_.size() == remembered_widths) {
        line_counts_.erase(line_counts_.begin());
    }
    line_counts_.push_back({width, line_count_});
}

int WrappedText::height_for(int width) {
    width = std::max(width, 1);
    // A remembered width answers without laying out, so the current layout may stay at another
    // width; three lines at a line height of 21.6 give ceil(64.8) = 65.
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

int WrappedText::natural_width() {
    // Computed once per set, as the widest unwrapped paragraph with each advance rounded up.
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
        // Selection offsets count the whole text, so each is shifted into the paragraph and
        // clamped: in "ab\ncd" the range 1 to 4 marks "b" in the first paragraph and "c" in the
        // second.
        const int from = std::max(selected.from - start, 0);
        const int to = std::min(selected.to - start, length);
        if (to > from) {
            formats.push_back({from, to - from, marked});
        }
        paragraph->draw(&painter, origin + QPointF(0, lead), formats, exposed);
        // The extra 1 is the line break that split removed between paragraphs.
        start += length + 1;
    }
}

WrappedText::Hit WrappedText::hit(QPointF point, int width, QTextLine::CursorPosition edge) {
    layout_at(std::max(width, 1));
    int start = 0;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        const auto& paragraph = *paragraphs_[i];
        for (int n = 0; n < paragraph.lineCount(); ++n) {
            const QTextLine line = paragraph.lineAt(n);
            const bool last = i + 1 == paragraphs_.size() && n + 1 == paragraph.lineCount();
            // The first line whose bottom lies below point wins, and the last line takes
            // everything further down, so a point under the text lands on its last line and one
            // above it lands on the first.
            if (point.y() < line.y() + line_height() || last) {
                return {i, start, line.xToCursor(point.x(), edge)};
            }
        }
        start += int(paragraph.text().size()) + 1;
    }
    // Reached only when there are no lines, giving offset 0 in paragraph 0.
    return {};
}

int WrappedText::position_at(QPointF point, int width) {
    const Hit at = hit(point, width, QTextLine::CursorBetweenCharacters);
    return at.start + at.offset;
}

TextRange WrappedText::word_at(QPointF point, int width) {
    const Hit at = hit(point, width, QTextLine::CursorOnCharacter);
    if (paragraphs_.empty()) {
        return {};
    }
    const QString& text = paragraphs_[at.paragraph]->text();
    // A point past the paragraph's last character, or in an empty paragraph, gives an empty range
    // at that spot.
    if (at.offset >= text.size()) {
        return {at.start + at.offset, at.start + at.offset};
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(at.offset);
    // For "hello world" at offset 7, the start moves back to 6 and the end forward to 11; a
    // missing next boundary falls back to the paragraph's end.
    const int from = finder.isAtBoundary() ? at.offset : int(finder.toPreviousBoundary());
    finder.setPosition(at.offset);
    const int to = int(finder.toNextBoundary());
    return {at.start + from, at.start + (to < 0 ? int(text.size()) : to)};
}

TextRange WrappedText::paragraph_at(QPointF point, int width) {
    const Hit at = hit(point, width, QTextLine::CursorBetweenCharacters);
    if (paragraphs_.empty()) {
        return {};
    }
    // The range covers the paragraph's characters but not the line break after it.
    return {at.start, at.start + int(paragraphs_[at.paragraph]->text().size())};
}

QString WrappedText::slice(TextRange range) const {
    return content_.mid(range.from, range.to - range.from);
}

}  // namespace kit
