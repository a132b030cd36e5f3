// The program's decode guard runs around every decode, the decoded picture
// coming out through it; without one, decoding runs as it is.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "toolkit/pictures/picture_file.hpp"

namespace kit {
namespace {

TEST(DecodeGuard, RunsAroundEveryDecodeAndNoneIsTheDefault) {
    QByteArray png;
    QBuffer written(&png);
    written.open(QIODevice::WriteOnly);
    QImage square(10, 10, QImage::Format_RGB32);
    square.fill(Qt::red);
    ASSERT_TRUE(square.save(&written, "png"));

    int guarded = 0;
    set_decode_guard([&](const std::function<void()>& decode) {
        ++guarded;
        decode();
    });
    for (const int width : {5, 10}) {
        QBuffer bytes(&png);
        bytes.open(QIODevice::ReadOnly);
        EXPECT_EQ(decode_picture(bytes, "png", width).width(), width);
    }
    EXPECT_EQ(guarded, 2);

    set_decode_guard({});
    QBuffer bytes(&png);
    bytes.open(QIODevice::ReadOnly);
    EXPECT_EQ(decode_picture(bytes, "png", 5).width(), 5);
    EXPECT_EQ(guarded, 2);
}

}  // namespace
}  // namespace kit
