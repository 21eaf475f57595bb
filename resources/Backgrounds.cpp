/*
 * Paints the numbered background pictures and writes them as JPEG files. Make maps a number to its
 * painter; each painter fills the square through PaintPixels, and some then draw shapes over it
 * with QPainter. Background lays the vignette and grain of Finish over the result, and
 * WriteBackgrounds encodes and stores it. The noise and random seeds are fixed numbers, so
 * changing one changes how its picture looks.
 */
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

// High enough that the 8 by 8 blocks of the format never show as steps on smooth gradients.
constexpr int kJpegQuality = 97;

// Channels may leave the range while colours are scaled or grained; ToPixel brings them back.
struct Rgb {
    double r, g, b; // 0 to 255
};

Rgb Blend(const Rgb& a, const Rgb& b, double t) {
    // Callers may pass more than 1: the sky in Hills blends by v * 1.4 and so stays at the horizon
    // colour from v = 0.71 down.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scaled(const Rgb& c, double factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

QRgb ToPixel(const Rgb& c) {
    // Clamping comes first, so adding 0.5 and cutting off rounds to the nearest step: -1.2 gives
    // 0, 99.6 gives 100 and 255 stays 255.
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
        // Format_RGB32 stores each pixel as one QRgb, which is what allows this cast.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kBackgroundSize; ++x) {
            // The half samples each pixel at its centre, so u and v never quite reach 0 or 1.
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
            // The squared distance is nearly 0.5 in a corner, so the doubled term reaches about 1
            // there. With a vignette of 0.12 the factor is 1 in the centre, 0.94 at the middle of
            // an edge and 0.88 in a corner.
            const double factor = 1.0 - vignette * std::min(1.0, (dx * dx + dy * dy) * 2.0);
            // One value serves all three channels, so the grain shifts brightness and not hue.
            const double grain = random.Between(-1.5, 1.5);
            row[x] = ToPixel({qRed(row[x]) * factor + grain, qGreen(row[x]) * factor + grain,
                              qBlue(row[x]) * factor + grain});
        }
    }
}

// Seven pictures lie in the mid tones (the dark outline of every item carries
// it there) and three are deep (the white band inside every item's outline
// carries it there): even and dark enough under every cell for that band, yet
// light enough that what they show is seen. None sits between, where neither
// would stand out.

QImage NightSky() {
    const ValueNoise noise(101);
    QImage image = PaintPixels([&](double u, double v) {
        const Rgb top{13, 22, 54}, bottom{17, 28, 66}, nebula{34, 20, 72};
        // The power thins out the nebula: noise of 0.5 becomes 0.22, and a blend of only 0.15
        // after the 0.7 below.
        const double cloud = std::pow(noise.Fractal(u * 3.0, v * 3.0, 5), 2.2);
        return Blend(Blend(top, bottom, v), nebula, cloud * 0.7);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    DeterministicRandom random(102);
    for (int i = 0; i < 420; ++i) {
        const QPointF at(random.Between(0, kBackgroundSize), random.Between(0, kBackgroundSize));
        // A radius, not a width: the common stars are 1 to 1.8 pixels across, the rare ones 2.8.
        const double size = random.Chance(0.06) ? 1.4 : random.Between(0.5, 0.9);
        painter.setBrush(QColor(210, 220, 255, static_cast<int>(random.Between(60, 170))));
        painter.drawEllipse(at, size, size);
    }
    return image;
}

// Sun through shallow water: broad light shafts slanting down from the upper
// right, broken by the ripples of the surface.
QImage Shallows() {
    const ValueNoise noise(201);
    return PaintPixels([&](double u, double v) {
        const Rgb deep{104, 168, 166}, lit{160, 214, 204};
        // The inner noise shifts only the horizontal coordinate, which bends the ripples out of
        // the noise's regular grid.
        const double ripple = noise.Fractal(u * 6.0 + noise.At(u * 2, v * 2), v * 6.0, 3);
        const double across = u * 0.75 - v * 0.66 + 0.25 * (ripple - 0.5);
        // The shafts repeat every 1 / 1.6 = 0.625 of `across`. Squaring narrows the lit part: the
        // midpoint of the sine gives 0.25, not 0.5.
        const double shaft = std::pow(0.5 + 0.5 * std::sin(across * 2.0 * std::numbers::pi * 1.6), 2.0);
        return Scaled(Blend(deep, lit, shaft), 0.95 + 0.1 * ripple);
    });
}

QImage ForestAurora() {
    const ValueNoise noise(301);
    return PaintPixels([&](double u, double v) {
        const Rgb sky{10, 28, 18};
        const Rgb green{10, 40, 20}, gold{30, 36, 6};
        // The second coordinate is constant, so the waver depends on u alone and moves a whole
        // band up or down at that column.
        const double waver = noise.Fractal(u * 2.5, 0.3, 4) - 0.5;
        // The two bands take the waver with opposite signs, so they swing apart and together: at
        // 0.2 their centres lie at v = 0.35 and 0.56. At 0.12 from its centre the first has fallen
        // to 0.37.
        const double band1 = std::exp(-std::pow((v - 0.3 - 0.25 * waver) / 0.12, 2.0));
        const double band2 = std::exp(-std::pow((v - 0.6 + 0.2 * waver) / 0.14, 2.0));
        // Much finer across than down, which stretches the noise into upright streaks.
        const double streaks = 0.75 + 0.25 * noise.Fractal(u * 12.0, v * 1.5, 2);
        Rgb colour = Blend(sky, green, band1 * streaks);
        return Blend(colour, gold, band2 * streaks * 0.6);
    });
}

QImage WineBokeh() {
    QImage image = PaintPixels([](double u, double v) {
        return Blend(Rgb{66, 11, 19}, Rgb{46, 8, 15}, u * 0.8 + std::abs(v - 0.5) * 0.4);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    DeterministicRandom random(701);
    const Rgb tints[] = {{110, 36, 58}, {96, 46, 30}, {76, 28, 80}};
    for (int i = 0; i < 40; ++i) {
        const QPointF at(random.Between(0, kBackgroundSize), random.Between(0, kBackgroundSize));
        const double radius = random.Between(24, 90);
        // The 3 must follow the length of `tints`.
        const Rgb& tint = tints[random.Below(3)];
        QRadialGradient light(at, radius);
        const int alpha = static_cast<int>(random.Between(8, 20));
        light.setColorAt(0.0, ToColour(tint, alpha));
        // Flat to 85 percent of the radius and then fading to nothing, which gives a disc with a
        // soft rim and not a glow. The last stop keeps the tint and drops only the alpha.
        light.setColorAt(0.85, ToColour(tint, alpha));
        light.setColorAt(1.0, ToColour(tint, 0));
        painter.setBrush(light);
        painter.drawEllipse(at, radius, radius);
    }
    return image;
}

// Layers of hills, far ones pale and near ones darker, under a sky gradient.
QImage Hills(std::uint32_t seed, Rgb skyTop, Rgb skyHorizon, Rgb far, Rgb near, double roughness) {
    const ValueNoise noise(seed);
    QImage image =
        PaintPixels([&](double, double v) { return Blend(skyTop, skyHorizon, v * 1.4); });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    constexpr int kLayers = 5;
    // Painted from far to near, so each layer covers the lower part of the one behind it.
    for (int layer = 0; layer < kLayers; ++layer) {
        const double depth = static_cast<double>(layer) / (kLayers - 1);
        // The baselines lie at 0.36, 0.50, 0.64, 0.78 and 0.92 of the height.
        const double baseline = kBackgroundSize * (0.36 + 0.14 * layer);
        QPainterPath ridge;
        ridge.moveTo(0, kBackgroundSize);
        for (int x = 0; x <= kBackgroundSize; x += 4) {
            // The offsets per layer read another stretch of the noise, so the ridges do not repeat
            // each other.
            const double h = noise.Fractal(x / 300.0 + layer * 7.1, layer * 3.3, 3);
            // Subtracted because y grows downwards: noise above 0.5 raises the ridge. With a
            // roughness of 0.3, noise of 1 lifts the farthest ridge by 0.15 of the picture and the
            // nearest by 0.09.
            ridge.lineTo(x,
                         baseline - (h - 0.5) * roughness * kBackgroundSize * (1.0 - 0.4 * depth));
        }
        // Together with the start in the other bottom corner this closes the shape along the lower
        // edge, so the fill reaches down to it.
        ridge.lineTo(kBackgroundSize, kBackgroundSize);
        ridge.closeSubpath();
        painter.setBrush(ToColour(Blend(far, near, depth)));
        painter.drawPath(ridge);
    }
    return image;
}

QImage Dunes() {
    const ValueNoise noise(501);
    return PaintPixels([&](double u, double v) {
        const Rgb light{212, 184, 140}, shade{176, 146, 104};
        const double wave = std::sin((v * 9.0 + 0.6 * std::sin(u * 5.0) +
                                      noise.Fractal(u * 2.0, v * 2.0, 3) * 1.5) *
                                     std::numbers::pi);
        // The cube keeps the sign but flattens the middle: a wave of 0.5 blends at 0.56 instead of
        // 0.75, leaving broad even slopes between narrow crests and troughs.
        return Blend(shade, light, 0.5 + 0.5 * wave * wave * wave);
    });
}

QImage ClayTiles() {
    QImage image = PaintPixels([](double u, double v) {
        return Blend(Rgb{214, 150, 118}, Rgb{196, 134, 104}, std::hypot(u - 0.5, v - 0.5) * 1.3);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DeterministicRandom random(601);
    const double radius = 34.0;
    // The width of an upright hexagon between its flat sides, about 58.9 for radius 34; rows lie
    // 1.5 radii, or 51, apart.
    const double width = std::sqrt(3.0) * radius;
    // Rows and columns start one before the picture and run past its far side, so no edge is left
    // without tiles.
    for (int row = -1; row * 1.5 * radius < kBackgroundSize + radius; ++row) {
        for (int column = -1; column * width < kBackgroundSize + width; ++column) {
            // Odd rows shift by half a tile to interlock. The test is != 0 because -1 % 2 is -1 in
            // C++, and row -1 must shift too.
            const QPointF centre(column * width + (row % 2 != 0 ? width / 2 : 0),
                                 row * 1.5 * radius);
            QPolygonF hexagon;
            for (int corner = 0; corner < 6; ++corner) {
                // The extra 30 degrees put a corner at the top and bottom, as the row spacing
                // needs.
                const double angle = std::numbers::pi / 3.0 * corner + std::numbers::pi / 6.0;
                hexagon << centre + QPointF(std::cos(angle), std::sin(angle)) * (radius - 2.0);
            }
            painter.setPen(QPen(QColor(120, 70, 50, 60), 2.0));
            painter.setBrush(QColor(255, 220, 190, static_cast<int>(random.Between(0, 22))));
            painter.drawPolygon(hexagon);
        }
    }
    return image;
}

QImage LilacWeave() {
    const ValueNoise noise(801);
    return PaintPixels([&](double u, double v) {
        const Rgb base{172, 158, 198}, light{190, 176, 212};
        const double stripes = 0.5 + 0.5 * std::sin((u + v) * 2.0 * std::numbers::pi * 12.0);
        const double cross = 0.5 + 0.5 * std::sin((u - v) * 2.0 * std::numbers::pi * 12.0);
        // The fourth power turns the soft waves into thin threads (0.5 becomes 0.06). The weights
        // add up to 1, so only crossings of two crests reach the full light colour.
        const double weave = std::pow(stripes, 4.0) * 0.6 + std::pow(cross, 4.0) * 0.4;
        return Scaled(Blend(base, light, weave), 0.94 + 0.12 * noise.Fractal(u * 4, v * 4, 3));
    });
}

// Rings spreading over a rose-tinted pond from a drop near the lower left.
QImage RosePond() {
    const ValueNoise noise(1001);
    return PaintPixels([&](double u, double v) {
        const Rgb low{206, 156, 164}, high{242, 210, 206};
        const double distance = std::hypot(u - 0.22, v - 0.8);
        const double wobble = 0.04 * (noise.Fractal(u * 3.0, v * 3.0, 3) - 0.5);
        // A crest follows every 1 / 4.5 = 0.22 of the picture's width, and the wobble of the noise
        // keeps the rings from being perfect circles.
        const double ring = 0.5 + 0.5 * std::cos((distance + wobble) * 2.0 * std::numbers::pi * 4.5);
        const double fade = std::exp(-distance * 1.2);
        // The blend stays at 0.35 or above, and the rings weaken outwards: at distance 1 the fade
        // is 0.30.
        return Blend(low, high, 0.35 + 0.65 * ring * fade);
    });
}

QImage SoftClouds() {
    const ValueNoise noise(901);
    return PaintPixels([&](double u, double v) {
        const Rgb sky{120, 156, 190}, cloud{176, 196, 214};
        // Noise below about 0.28 leaves clear sky and above about 0.91 gives full cloud, with a
        // soft ramp between.
        const double puff = std::clamp(noise.Fractal(u * 2.5, v * 3.5, 5) * 1.6 - 0.45, 0.0, 1.0);
        return Blend(Blend(sky, Rgb{140, 170, 198}, v), cloud, puff);
    });
}

// The number also becomes the file's name, so reordering the cases renames pictures.
// kBackgroundCount must not exceed the last case, or WriteBackgrounds ends in the exception.
QImage Make(int number) {
    switch (number) {
    case 1:
        return NightSky();
    case 2:
        return Dunes();
    case 3:
        return Shallows();
    case 4:
        return Hills(401, {168, 192, 168}, {206, 214, 178}, {170, 190, 148}, {146, 170, 126},
                     0.3);
    case 5:
        return WineBokeh();
    case 6:
        return ClayTiles();
    case 7:
        return ForestAurora();
    case 8:
        return LilacWeave();
    case 9:
        return RosePond();
    case 10:
        return SoftClouds();
    default:
        throw std::out_of_range("no background picture with this number");
    }
}

} // namespace

QImage Background(int number) {
    QImage image = Make(number);
    // Runs last so that vignette and grain also cover the drawn shapes; the seed differs by
    // number, from 1001 to 1010.
    Finish(image, 0.12, 1000 + static_cast<std::uint64_t>(number));
    return image;
}

void WriteBackgrounds(const std::string& folder) {
    for (int number = 1; number <= kBackgroundCount; ++number) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Encoding into memory first means a failure throws before this number's file is touched;
        // the files of lower numbers are already written by then.
        if (!Background(number).save(&buffer, "JPG", kJpegQuality)) {
            throw std::runtime_error("cannot write JPEG pictures: Qt's JPEG plugin is missing");
        }
        WriteFileAtomically(NumberedFile(folder, number, resfolder::BackgroundExtension), bytes.constData(),
                            static_cast<std::size_t>(bytes.size()));
    }
}

} // namespace zandrel::resgen
