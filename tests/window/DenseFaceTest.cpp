// A cell on a screen of 1.25, 1.5 or 1.75 device pixels per pixel draws the
// game's own gem from the bitmap made for twice the density, smoothly
// reduced, pixel for pixel, and not the plain bitmap enlarged.

#include "window/CellImage.h"
#include "window/FaceSet.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace zandrel::test {
namespace {

const QString kResourceFolder = QStringLiteral(ZANDREL_RES_DIR "/");

// The file as the board shows it, on a transparent ground: its bottom-left
// colour left out.
QImage Keyed(const QString& file) {
    QImage image = QImage(kResourceFolder + file).convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == key)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The mean difference per channel, over every pixel, on a scale of 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return total / (4.0 * a.width() * a.height());
}

// What one cell draws on a screen of `ratio`, its corner at `offset` pixels,
// read back from the device pixel nearest that corner.
QImage DrawnCell(const QPixmap& picture, qreal ratio, int offset) {
    CellImage cell(1, 1, nullptr);
    cell.resize(30, 30);
    cell.SetPicture(picture);
    const int side = FaceDevicePixels(ratio);
    const int room = static_cast<int>(std::ceil((offset + 31) * ratio));
    QImage drawn(room, room, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    cell.render(&drawn, QPoint(offset, offset), QRegion(), QWidget::DrawChildren);
    drawn.setDevicePixelRatio(1.0);
    const int corner = static_cast<int>(std::lround(offset * ratio));
    return drawn.copy(corner, corner, side, side);
}

// At 1.5 the cell's corner falls on a device pixel; at 1.25 and 1.75 it
// falls between two, where resampling would blur the face.
struct DrawnFaceCase {
    const char* name;
    qreal ratio;
    int offset;
};

class DenseFaceDrawing : public testing::TestWithParam<DrawnFaceCase> {};

TEST_P(DenseFaceDrawing, AGemIsTheDoubleBitmapReducedPixelForPixelNotThePlainOneEnlarged) {
    const DrawnFaceCase& sample = GetParam();
    const int side = FaceDevicePixels(sample.ratio);
    const std::vector<QPixmap> faces =
        LoadFaceSet(kResourceFolder, QStringLiteral("Fancy"), sample.ratio);
    const QImage reduced = Keyed(QStringLiteral("Fancy1a@2x.bmp"))
                               .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage enlarged = Keyed(QStringLiteral("Fancy1a.bmp"))
                                .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage drawn = DrawnCell(faces[1], sample.ratio, sample.offset);
    const double fromDouble = MeanDifference(drawn, reduced);
    const double fromPlain = MeanDifference(drawn, enlarged);
    RecordProperty("DifferenceFromReducedDouble", std::to_string(fromDouble));
    RecordProperty("DifferenceFromEnlargedPlain", std::to_string(fromPlain));
    EXPECT_LT(fromDouble, 0.5);
    // The plain gem enlarged pixel by pixel differs all along its outline.
    EXPECT_GT(fromPlain, 4 * fromDouble + 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, DenseFaceDrawing,
    testing::Values(DrawnFaceCase{"OneAndAHalf", 1.5, 0},
                    DrawnFaceCase{"OneAndAQuarterBetweenPixels", 1.25, 7},
                    DrawnFaceCase{"OneAndThreeQuartersBetweenPixels", 1.75, 3}),
    [](const testing::TestParamInfo<DrawnFaceCase>& info) { return info.param.name; });

} // namespace
} // namespace zandrel::test
