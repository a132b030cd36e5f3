#include "toolkit/text_widget.hpp"

#include <QApplication>
#include <QPainter>
#include <cmath>

#include "toolkit/qt_colour.hpp"

namespace yarvo {

void WrappedText::set(const std::string& content, double size) {
    const auto text = QString::fromStdString(content);
    if (text == content_ && size == size_ && !paragraphs_.empty()) {
        return;
    }
    content_ = text;
    size_ = size;
    paragraphs_.clear();
    QFont font = QApplication::font();
    font.setPixelSize(int(std::lround(size)));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Each line break starts a paragraph; an empty one is an empty line.
    for (const auto& line : content_.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(line, font);
        layout->setTextOption(option);
        paragraphs_.push_back(std::move(layout));
    }
    laid_out_width_ = -1;
    natural_width_ = -1;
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
            line.setPosition(QPointF(0, line_count_ * line_height()));
            ++line_count_;
        }
        paragraph->endLayout();
    }
}

int WrappedText::height_for(int width) {
    layout_at(std::max(width, 1));
    return int(std::ceil(line_count_ * line_height()));
}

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

void WrappedText::draw(QPainter& painter, QPointF origin, int width) {
    layout_at(std::max(width, 1));
    const QFontMetricsF font_metrics(paragraphs_.empty() ? QFont() : paragraphs_.front()->font());
    // Centre each glyph line within its taller line box.
    const double lead = (line_height() - font_metrics.height()) / 2;
    for (const auto& paragraph : paragraphs_) {
        paragraph->draw(&painter, origin + QPointF(0, lead));
    }
}

TextWidget::TextWidget(const WidgetContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TextWidget::apply(const Text& text) {
    if (text_ == text) {
        return;
    }
    text_ = text;
    wrapped_.set(text.content, text.size);
    updateGeometry();
    update();
}

QSize TextWidget::sizeHint() const {
    const int width = wrapped_.natural_width();
    return {width, wrapped_.height_for(width)};
}

QSize TextWidget::minimumSizeHint() const {
    return {0, int(std::ceil(wrapped_.line_height()))};
}

int TextWidget::heightForWidth(int width) const {
    return wrapped_.height_for(width);
}

void TextWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(to_qcolor(window_colours(context_.theme).text));
    wrapped_.draw(painter, QPointF(0, 0), width());
}

}  // namespace yarvo
