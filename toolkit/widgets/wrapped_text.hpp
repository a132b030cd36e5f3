// The laid-out lines of one text at one width, lines the line height × size
// apart: the text widget's, the button's and the option's labels.
#pragma once

#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/style/style.hpp"

namespace kit {

// Characters from the start of a text, line breaks counted.
struct TextRange {
    int from = 0;
    int to = 0;
    bool empty() const { return from == to; }
};

class WrappedText {
public:
    // size none: the application font's; line_height times the size.
    void set(const std::string& content, std::optional<double> size, double line_height);
    double line_height() const { return size_ * line_height_; }

    // Height of the text wrapped at width.
    int height_for(int width);
    // Widest line without wrapping.
    int natural_width();
    // Draws the lines that meet exposed (all of them when it is empty), the
    // characters of selected on the highlight.
    void draw(QPainter& painter, QPointF origin, int width, const QRectF& exposed = {},
              TextRange selected = {}, const Role& highlight = {});
    // The character boundary nearest to point, the text wrapped at width.
    int position_at(QPointF point, int width);
    // The word under point, as Qt's boundary finder tells words (Chinese has
    // no blanks between them), and the paragraph (between line breaks).
    TextRange word_at(QPointF point, int width);
    TextRange paragraph_at(QPointF point, int width);
    int length() const { return int(content_.size()); }
    QString slice(TextRange range) const;

private:
    // A layout pass asks for the height at the natural width and at the width
    // given, again and again: a long text laid out anew for each answer is
    // what made a rebuild around a long text slow.
    struct LineCount {
        int width = 0;
        int lines = 0;
    };
    static constexpr std::size_t remembered_widths = 4;

    // Where point falls: its paragraph, that paragraph's start in the text
    // and the offset within it, between characters or on one.
    struct Hit {
        std::size_t paragraph = 0;
        int start = 0;
        int offset = 0;
    };
    Hit hit(QPointF point, int width, QTextLine::CursorPosition edge);

    void layout_at(int width);

    QString content_;
    double size_ = 0;
    double line_height_ = 1;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    int laid_out_width_ = -1;
    int line_count_ = 0;
    int natural_width_ = -1;
    std::vector<LineCount> line_counts_;  // of the widths laid out last, oldest first
};

}  // namespace kit
