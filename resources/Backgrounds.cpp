#include "resources/Backgrounds.h"

#include "resources/DeterministicRandom.h"
#include "fileio/FileIO.h"
#include "resources/NumberedFiles.h"
#include "resources/ValueNoise.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zandrel::resgen {

namespace {

constexpr int kJpegQuality = 90;

struct Rgb {
    double r, g, b; // 0 to 255
};

Rgb Blend(const Rgb& a, const Rgb& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scaled(const Rgb& c, double factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

QRgb ToPixel(const Rgb& c) {
    auto channel = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

QColor ToColour(const Rgb& c, int alpha = 255) {
    const QRgb pixel = ToPixel(c);
    return QColor(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha);
}

// A picture computed pixel by pixel; `colourAt` gets coordinates 0 to 1.
template <typename ColourAt> QImage PaintPixels(ColourAt colourAt) {
    QImage image(kBackgroundSize, kBackgroundSize, QImage::Format_RGB32);
    for (int y = 0; y < kBackgroundSize; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kBackgroundSize; ++x) {
            row[x] = ToPixel(colourAt((x + 0.5) / kBackgroundSize, (y + 0.5) / kBackgroundSize));
        }
    }
    return image;
}

// Darker corners draw the eye to the board and a fine grain keeps smooth
// gradients free of banding.
void Finish(QImage& image, double vignette, std::uint64_t seed) {
    DeterministicRandom random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5) / image.width() - 0.5;
            const double dy = (y + 0.5) / image.height() - 0.5;
            const double factor = 1.0 - vignette * std::min(1.0, (dx * dx + dy * dy) * 2.0);
            const double grain = random.Between(-1.5, 1.5);
            row[x] = ToPixel({qRed(row[x]) * factor + grain, qGreen(row[x]) * factor + grain,
                              qBlue(row[x]) * factor + grain});
        }
    }
}

QImage NightSky() {
    const ValueNoise noise(101);
    QImage image = PaintPixels([&](double u, double v) {
        const Rgb top{12, 16, 40}, bottom{30, 40, 72}, nebula{70, 50, 100};
        const double cloud = std::pow(noise.Fractal(u * 3.0, v * 3.0, 5), 2.2);
        return Blend(Blend(top, bottom, v), nebula, cloud * 0.6);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    DeterministicRandom random(102);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(random.Between(0, kBackgroundSize), random.Between(0, kBackgroundSize));
        const double size = random.Chance(0.08) ? 1.6 : random.Between(0.5, 1.0);
        painter.setBrush(QColor(220, 225, 255, static_cast<int>(random.Between(40, 140))));
        painter.drawEllipse(at, size, size);
    }
    return image;
}

QImage TealDepths() {
    const ValueNoise noise(201);
    return PaintPixels([&](double u, double v) {
        const double distance = std::hypot(u - 0.5, v - 0.42);
        const Rgb centre{32, 78, 84}, edge{8, 26, 32};
        const double ripple = noise.Fractal(u * 6.0 + noise.At(u * 2, v * 2), v * 6.0, 3);
        const Rgb base = Blend(centre, edge, distance * 1.6);
        return Scaled(base, 0.85 + 0.3 * std::abs(ripple - 0.5) * 2.0);
    });
}

QImage Aurora() {
    const ValueNoise noise(301);
    return PaintPixels([&](double u, double v) {
        const Rgb sky{10, 14, 30};
        const Rgb green{40, 120, 100}, violet{80, 60, 130};
        const double waver = noise.Fractal(u * 2.5, 0.3, 4) - 0.5;
        const double band1 = std::exp(-std::pow((v - 0.35 - 0.25 * waver) / 0.07, 2.0));
        const double band2 = std::exp(-std::pow((v - 0.55 + 0.2 * waver) / 0.1, 2.0));
        const double streaks = 0.6 + 0.4 * noise.At(u * 40.0, v * 2.0);
        Rgb colour = Blend(sky, green, band1 * streaks * 0.55);
        colour = Blend(colour, violet, band2 * streaks * 0.35);
        return Blend(colour, Rgb{4, 6, 14}, (v - 0.6) * 1.5);
    });
}

// Layers of ridges, far ones pale and near ones dark, under a sky gradient.
QImage Ridges(std::uint32_t seed, Rgb skyTop, Rgb skyHorizon, Rgb far, Rgb near, double roughness) {
    const ValueNoise noise(seed);
    QImage image =
        PaintPixels([&](double, double v) { return Blend(skyTop, skyHorizon, v * 1.3); });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    constexpr int kLayers = 5;
    for (int layer = 0; layer < kLayers; ++layer) {
        const double depth = static_cast<double>(layer) / (kLayers - 1);
        const double baseline = kBackgroundSize * (0.42 + 0.13 * layer);
        QPainterPath ridge;
        ridge.moveTo(0, kBackgroundSize);
        for (int x = 0; x <= kBackgroundSize; x += 4) {
            const double h = noise.Fractal(x / 260.0 + layer * 7.1, layer * 3.3, 4);
            ridge.lineTo(x,
                         baseline - (h - 0.5) * roughness * kBackgroundSize * (1.0 - 0.4 * depth));
        }
        ridge.lineTo(kBackgroundSize, kBackgroundSize);
        ridge.closeSubpath();
        painter.setBrush(ToColour(Blend(far, near, depth)));
        painter.drawPath(ridge);
    }
    return image;
}

QImage DiagonalWeave() {
    const ValueNoise noise(501);
    return PaintPixels([&](double u, double v) {
        const Rgb slate{36, 42, 52}, light{50, 58, 70};
        const double stripes = 0.5 + 0.5 * std::sin((u + v) * 2.0 * std::numbers::pi * 14.0);
        const double cross = 0.5 + 0.5 * std::sin((u - v) * 2.0 * std::numbers::pi * 14.0);
        const double weave = std::pow(stripes, 6.0) * 0.7 + std::pow(cross, 6.0) * 0.3;
        return Scaled(Blend(slate, light, weave), 0.9 + 0.2 * noise.Fractal(u * 4, v * 4, 3));
    });
}

QImage HexTiles() {
    QImage image = PaintPixels([](double u, double v) {
        return Blend(Rgb{58, 42, 32}, Rgb{30, 22, 18}, std::hypot(u - 0.5, v - 0.5) * 1.5);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DeterministicRandom random(601);
    const double radius = 30.0;
    const double width = std::sqrt(3.0) * radius;
    for (int row = -1; row * 1.5 * radius < kBackgroundSize + radius; ++row) {
        for (int column = -1; column * width < kBackgroundSize + width; ++column) {
            const QPointF centre(column * width + (row % 2 != 0 ? width / 2 : 0),
                                 row * 1.5 * radius);
            QPolygonF hexagon;
            for (int corner = 0; corner < 6; ++corner) {
                const double angle = std::numbers::pi / 3.0 * corner + std::numbers::pi / 6.0;
                hexagon << centre + QPointF(std::cos(angle), std::sin(angle)) * (radius - 2.0);
            }
            painter.setPen(QPen(QColor(120, 90, 60, 70), 1.5));
            painter.setBrush(QColor(255, 220, 180, static_cast<int>(random.Between(0, 16))));
            painter.drawPolygon(hexagon);
        }
    }
    return image;
}

QImage Bokeh() {
    QImage image = PaintPixels([](double u, double v) {
        return Blend(Rgb{40, 20, 48}, Rgb{16, 10, 26}, v * 0.8 + std::abs(u - 0.5) * 0.4);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    DeterministicRandom random(701);
    const Rgb tints[] = {{200, 120, 170}, {120, 140, 220}, {220, 170, 120}};
    for (int i = 0; i < 46; ++i) {
        const QPointF at(random.Between(0, kBackgroundSize), random.Between(0, kBackgroundSize));
        const double radius = random.Between(20, 80);
        const Rgb& tint = tints[random.Below(3)];
        QRadialGradient light(at, radius);
        const int alpha = static_cast<int>(random.Between(14, 34));
        light.setColorAt(0.0, ToColour(tint, alpha));
        light.setColorAt(0.8, ToColour(tint, alpha));
        light.setColorAt(1.0, ToColour(tint, 0));
        painter.setBrush(light);
        painter.drawEllipse(at, radius, radius);
    }
    return image;
}

QImage Marble() {
    const ValueNoise noise(901);
    return PaintPixels([&](double u, double v) {
        const double turbulence = noise.Fractal(u * 3.0, v * 3.0, 6);
        const double vein =
            std::abs(std::sin((u * 3.0 + v * 2.0 + turbulence * 5.0) * std::numbers::pi));
        const Rgb stone{44, 50, 62}, veinColour{88, 96, 112};
        return Blend(stone, veinColour, std::pow(1.0 - vein, 8.0) * 0.8);
    });
}

QImage Waves() {
    const ValueNoise noise(1001);
    return PaintPixels([&](double u, double v) {
        const Rgb surface{34, 60, 96}, deep{6, 14, 32};
        const double swell = std::sin(
            (v * 18.0 + std::sin(u * 7.0 + v * 3.0) * 0.8 + noise.Fractal(u * 3, v * 3, 3) * 2.0) *
            std::numbers::pi);
        const Rgb base = Blend(surface, deep, v);
        return Scaled(base, 0.88 + 0.12 * swell);
    });
}

QImage Make(int number) {
    switch (number) {
    case 1:
        return NightSky();
    case 2:
        return TealDepths();
    case 3:
        return Aurora();
    case 4:
        return Ridges(401, {40, 30, 60}, {110, 76, 90}, {70, 52, 84}, {18, 14, 30}, 0.35);
    case 5:
        return DiagonalWeave();
    case 6:
        return HexTiles();
    case 7:
        return Bokeh();
    case 8:
        return Ridges(801, {14, 30, 44}, {44, 70, 80}, {34, 62, 62}, {8, 22, 18}, 0.22);
    case 9:
        return Marble();
    case 10:
        return Waves();
    default:
        throw std::out_of_range("no background picture with this number");
    }
}

} // namespace

QImage Background(int number) {
    QImage image = Make(number);
    Finish(image, 0.35, 1000 + static_cast<std::uint64_t>(number));
    return image;
}

void WriteBackgrounds(const std::string& folder) {
    for (int number = 1; number <= kBackgroundCount; ++number) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!Background(number).save(&buffer, "JPG", kJpegQuality)) {
            throw std::runtime_error("cannot write JPEG pictures: Qt's JPEG plugin is missing");
        }
        WriteFileAtomically(NumberedFile(folder, number, resfolder::BackgroundExtension), bytes.constData(),
                            static_cast<std::size_t>(bytes.size()));
    }
}

} // namespace zandrel::resgen
