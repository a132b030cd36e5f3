#include "toolkit/widgets/image_widget.hpp"

#include "toolkit/pictures/picture_file.hpp"

namespace kit {

ImageWidget::ImageWidget(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(0, 0);
}

// The file is looked at on every rebuild, so a changed picture shows at the
// next one; an unchanged one is the same pixmap as before.
void ImageWidget::apply(const Image& image) {
    image_ = image;
    // Decoded at the screen's pixels, so a scaled screen shows it sharp.
    QPixmap next;
    if (!image.path.empty()) {
        next = picture_from_file(image.path, image.width, devicePixelRatioF());
    }
    if (next.cacheKey() == pixmap().cacheKey()) {
        return;
    }
    setPixmap(next);
    setFixedSize(next.isNull() ? QSize(0, 0) : next.deviceIndependentSize().toSize());
}

}  // namespace kit
