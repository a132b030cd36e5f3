// A picture from a file at a fixed width and the file's aspect ratio; shows
// nothing when the file is missing or unreadable. Qt's QLabel shows it.
#pragma once

#include <QLabel>
#include <QPixmap>

#include "toolkit/element/element.hpp"

namespace kit {

class ImageWidget : public QLabel {
    Q_OBJECT

public:
    explicit ImageWidget(QWidget* parent = nullptr);
    void apply(const Image& image);
    const Image& image() const { return image_; }
    QPixmap picture() const { return pixmap(); }

private:
    Image image_;
};

}  // namespace kit
