// The background pictures: JPEG files that decode, square and large enough
// for a screen of twice the density, and dark or muted behind the items.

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

TEST(BackgroundFiles, EveryPictureIsDarkOrMutedBehindTheItems) {
    for (int number = 1; number <= kPictures; ++number) {
        SCOPED_TRACE(number);
        const QImage picture(QString::fromStdString(NumberedResource(number, "jpg")), "JPG");
        ASSERT_FALSE(picture.isNull());
        double total = 0.0;
        double brightest = 0.0;
        const QImage small =
            picture.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) {
                const double level = qGray(small.pixel(x, y)) / 255.0;
                total += level;
                brightest = std::max(brightest, level);
            }
        }
        EXPECT_LT(total / (64.0 * 64.0), 0.3);
        EXPECT_LT(brightest, 0.55) << "a bright patch would hide light items";
    }
}

} // namespace
} // namespace zandrel::test
