// The background pictures: JPEG files that decode, square and large enough
// for a screen of twice the density. How they look behind the items is
// measured in ArtFiguresTest.

#include "tests/resources/ResourceFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

constexpr int kPictures = 10;

TEST(BackgroundFiles, EveryPictureDecodesSquareAndLargeEnough) {
    for (int number = 1; number <= kPictures; ++number) {
        SCOPED_TRACE(number);
        const QImage picture(QString::fromStdString(NumberedResource(number, "jpg")), "JPG");
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), picture.height());
        EXPECT_GE(picture.width(), 656);
    }
}

} // namespace
} // namespace zandrel::test
