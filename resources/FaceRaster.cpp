/*
 * Supplies the transparent layer a face is painted on and turns the finished layer into an opaque
 * bitmap. A caller creates the layer, prepares a painter on it, draws, ends the painter and then
 * flattens. Measuring and flattening share one coverage threshold, so the measured size matches
 * the pixels that survive.
 */
#include "resources/FaceRaster.h"

#include "resources/FacePalette.h"

#include <algorithm>
#include <stdexcept>

namespace zandrel::resgen {

namespace {

// Pixels covered less than this (of 255) count as empty; the rest blend into the edge colour.
constexpr int kCoverageThreshold = 40;

} // namespace

QImage NewFaceLayer(int side) {
    QImage layer(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything blends onto
    // it.
    layer.fill(Qt::transparent);
    return layer;
}

void PrepareFacePainter(QPainter& painter, int side) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Side 60 gives a scale of 2, so the same drawing code serves both sizes.
    painter.scale(static_cast<double>(side) / kFaceSize, static_cast<double>(side) / kFaceSize);
}

int DrawnAcross(const QImage& layer) {
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = source.width(), right = -1, top = source.height(), bottom = -1;
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(in[x]) >= kCoverageThreshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Both ends are inclusive, hence the 1: columns 1 to 28 span 28 pixels. The larger of width
    // and height counts, and an empty layer gives 0.
    return right < 0 ? 0 : std::max(right - left, bottom - top) + 1;
}

QImage FlattenOntoKey(const QImage& layer) {
    // The fixed format makes it valid to read each scan line as QRgb values below.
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
            auto over = [alpha](int premultiplied, int edge) {
                // The colour is already multiplied by alpha, so only the edge's share is added. At
                // alpha 255 that share is 127 / 255, which is 0, and the pixel keeps its colour;
                // the sum cannot pass 255.
                return premultiplied + (edge * (255 - alpha) + 127) / 255;
            };
            QRgb colour = qRgb(over(qRed(in[x]), qRed(kEdgeColour)),
                               over(qGreen(in[x]), qGreen(kEdgeColour)),
                               over(qBlue(in[x]), qBlue(kEdgeColour)));
            if (colour == kKeyColour) {
                colour = qRgb(255, 1, 255); // an item pixel must never read as transparent
            }
            out[x] = colour;
        }
    }
    // The key colour is read from this corner, so a drawing that reaches it would make its own
    // colour transparent.
    if (face.pixel(0, face.height() - 1) != kKeyColour) {
        throw std::logic_error("a face covers its bottom-left pixel, the transparent colour");
    }
    return face;
}

} // namespace zandrel::resgen
