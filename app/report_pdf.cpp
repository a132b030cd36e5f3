#include "app/report_pdf.hpp"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/report_document.hpp"
#include "ui/theme.hpp"

namespace yarvo {
namespace {

// Print sizes in points. The heading is smaller against the text than on
// screen, so that sixteen title lines still fit on the first page.
constexpr double text_points = 12;
constexpr double heading_points = 28;
constexpr double page_number_points = 9;
constexpr double margin_millimetres = 20;

QFont font_at(double points) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

// Each line of text a paragraph, lines 1.3 × the size apart as on screen, or
// the font's own spacing if that is more. A fixed height would draw glyphs
// beyond their line's box, into the page before when the line opens a page;
// a proportional one keeps them in it, so each line lies wholly on one page.
void add_lines(QTextCursor& cursor, std::string_view text, double points, bool first,
               QPaintDevice& device) {
    const QFontMetricsF measure(font_at(points), &device);
    const double pixels = points * device.logicalDpiY() / 72;
    QTextBlockFormat block;
    block.setLineHeight(
        std::max(100.0, 100 * kind_sizes.line_height * pixels / measure.lineSpacing()),
        QTextBlockFormat::ProportionalHeight);
    QTextCharFormat characters;
    characters.setFont(font_at(points));
    const auto lines =
        QString::fromUtf8(text.data(), qsizetype(text.size())).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (first && i == 0) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(characters);
        } else {
            cursor.insertBlock(block, characters);
        }
        cursor.insertText(lines[i], characters);
    }
}

}  // namespace

void write_report_pdf(const Report& report, const QString& title, QIODevice& device) {
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QApplication::applicationName());
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(margin_millimetres, margin_millimetres, margin_millimetres, margin_millimetres),
        QPageLayout::Millimeter));
    const QRect body = writer.pageLayout().paintRectPixels(writer.resolution());

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    document.setDocumentMargin(0);
    document.setDefaultFont(font_at(text_points));
    document.setPageSize(body.size());
    QTextCursor cursor(&document);
    const auto [titles, temperaments, profiles] = report_parts(report);
    add_lines(cursor, titles, heading_points, true, writer);
    // An empty line between the parts, as in the text file.
    for (const std::string_view text : {temperaments, profiles}) {
        add_lines(cursor, "", text_points, false, writer);
        add_lines(cursor, text, text_points, false, writer);
    }

    // Each line drawn on its own page alone: the layout draws a whole
    // paragraph, and a PDF keeps the text of what a clip hides, which a
    // reader would find and copy twice.
    std::vector<std::vector<std::pair<QTextLine, QPointF>>> pages(
        std::size_t(document.pageCount()));
    const double page_height = body.height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = lines->position().y() + line.y();
            const auto page = std::min(std::size_t(top / page_height), pages.size() - 1);
            pages[page].emplace_back(line,
                                     lines->position() - QPointF(0, double(page) * page_height));
        }
    }

    QPainter painter(&writer);
    painter.setPen(Qt::black);
    const QFont numbering = font_at(page_number_points);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) {
            writer.newPage();
        }
        for (const auto& [line, at] : pages[page]) {
            line.draw(&painter, at);
        }
        painter.setFont(numbering);
        const QRectF footer(0, page_height, body.width(), body.top());
        painter.drawText(footer, Qt::AlignCenter,
                         QStringLiteral("第 %1 页，共 %2 页").arg(page + 1).arg(pages.size()));
    }
}

}  // namespace yarvo
