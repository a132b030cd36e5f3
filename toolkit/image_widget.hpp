// A picture from a file at a fixed width and the file's aspect ratio; shows
// nothing when the file is missing or unreadable.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/element.hpp"

namespace yarvo {

class ImageWidget : public QWidget {
    Q_OBJECT

public:
    explicit ImageWidget(QWidget* parent = nullptr);
    void apply(const Image& image);
    const Image& image() const { return image_; }
    const QImage& picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Image image_;
    QImage picture_;
    // The decoded picture that picture_ shows, at the screen's pixel ratio.
    qint64 decoded_key_ = 0;
};

}  // namespace yarvo
