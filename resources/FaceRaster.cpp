#include "resources/FaceRaster.h"

#include "resources/FacePalette.h"

#include <algorithm>
#include <stdexcept>

namespace zandrel::resgen {

namespace {

// Pixels covered less than this (of 255) count as empty; the rest are opaque.
constexpr int kCoverageThreshold = 112;

} // namespace

QImage NewFaceLayer() {
    QImage layer(kFaceSize, kFaceSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void PrepareFacePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void Brighten(QImage& layer, double amount) {
    for (int y = 0; y < layer.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb pixel = row[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0) {
                continue;
            }
            const double luminance =
                (0.2126 * qRed(pixel) + 0.7152 * qGreen(pixel) + 0.0722 * qBlue(pixel)) / alpha;
            // Dark pixels (the rim) stay nearly as they are.
            const double weight = amount * std::clamp((luminance - 0.15) / 0.35, 0.0, 1.0);
            auto lift = [&](int channel) {
                return static_cast<int>(channel + (alpha - channel) * weight + 0.5);
            };
            row[x] = qRgba(lift(qRed(pixel)), lift(qGreen(pixel)), lift(qBlue(pixel)), alpha);
        }
    }
}

QImage FlattenOntoKey(const QImage& layer) {
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage face(source.width(), source.height(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(face.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            if (alpha < kCoverageThreshold) {
                out[x] = kKeyColour;
                continue;
            }
            auto over = [alpha](int premultiplied, int rim) {
                return premultiplied + (rim * (255 - alpha) + 127) / 255;
            };
            QRgb colour =
                qRgb(over(qRed(in[x]), qRed(kRimColour)), over(qGreen(in[x]), qGreen(kRimColour)),
                     over(qBlue(in[x]), qBlue(kRimColour)));
            if (colour == kKeyColour) {
                colour = qRgb(255, 1, 255); // an item pixel must never read as transparent
            }
            out[x] = colour;
        }
    }
    if (face.pixel(0, face.height() - 1) != kKeyColour) {
        throw std::logic_error("a face covers its bottom-left pixel, the transparent colour");
    }
    return face;
}

} // namespace zandrel::resgen
