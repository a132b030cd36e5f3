#include "toolkit/image_widget.hpp"

#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace yarvo {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ImageWidget::apply(const Image& image) {
    if (loaded_ && image == image_) {
        return;
    }
    image_ = image;
    loaded_ = true;
    picture_ = {};
    if (!image.path.empty()) {
        QImageReader reader(QString::fromStdString(image.path));
        const QSize size = reader.size();
        if (size.isValid() && !size.isEmpty() && image.width > 0) {
            // Decoded at the screen's pixels, so a scaled screen shows it sharp.
            const double ratio = devicePixelRatioF();
            const double width = image.width * ratio;
            const int height = int(std::lround(width * size.height() / size.width()));
            reader.setScaledSize(QSize(int(std::lround(width)), std::max(height, 1)));
            picture_ = reader.read();
            picture_.setDevicePixelRatio(ratio);
        }
    }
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
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

}  // namespace yarvo
