#include "toolkit/image_widget.hpp"

#include <QPainter>
#include <cmath>

#include "toolkit/picture_file.hpp"

namespace yarvo {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(0, 0);
}

// The file is looked at on every rebuild, so a changed picture shows at the
// next one; an unchanged one is the same image as before.
void ImageWidget::apply(const Image& image) {
    image_ = image;
    // Decoded at the screen's pixels, so a scaled screen shows it sharp.
    const double ratio = devicePixelRatioF();
    QImage next;
    if (!image.path.empty()) {
        next = picture_from_file(image.path, int(std::lround(image.width * ratio)));
    }
    if (next.cacheKey() == decoded_key_) {
        return;
    }
    decoded_key_ = next.cacheKey();
    picture_ = std::move(next);
    picture_.setDevicePixelRatio(ratio);
    setFixedSize(sizeHint());
    update();
}

QSize ImageWidget::sizeHint() const {
    return picture_.isNull() ? QSize(0, 0) : picture_.deviceIndependentSize().toSize();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

}  // namespace yarvo
