// A cell on a screen of 1.5 device pixels per pixel draws the game's own gem
// from the bitmap made for twice the density, smoothly reduced, and not the
// plain bitmap enlarged.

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

// What one cell draws into a 45 by 45 surface at 1.5 device pixels per pixel.
QImage DrawnCell(const QPixmap& picture) {
    CellImage cell(1, 1, nullptr);
    cell.resize(30, 30);
    cell.SetPicture(picture);
    QImage drawn(45, 45, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(1.5);
    drawn.fill(Qt::transparent);
    cell.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    drawn.setDevicePixelRatio(1.0);
    return drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(DenseFaceDrawing, AGemAtOneAndAHalfIsTheDoubleBitmapReducedNotThePlainOneEnlarged) {
    const std::vector<QPixmap> faces = LoadFaceSet(kResourceFolder, QStringLiteral("Fancy"), 1.5);
    const QImage reduced = Keyed(QStringLiteral("Fancy1a@2x.bmp"))
                               .scaled(45, 45, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage enlarged = Keyed(QStringLiteral("Fancy1a.bmp"))
                                .scaled(45, 45, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage drawn = DrawnCell(faces[1]);
    const double fromDouble = MeanDifference(drawn, reduced);
    const double fromPlain = MeanDifference(drawn, enlarged);
    RecordProperty("DifferenceFromReducedDouble", std::to_string(fromDouble));
    RecordProperty("DifferenceFromEnlargedPlain", std::to_string(fromPlain));
    EXPECT_LT(fromDouble, 1.0);
    // The plain gem enlarged pixel by pixel differs all along its outline.
    EXPECT_GT(fromPlain, 4 * fromDouble + 2.0);
}

} // namespace
} // namespace zandrel::test
