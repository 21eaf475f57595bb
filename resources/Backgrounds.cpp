#include "resources/Backgrounds.h"

#include "fileio/FileIO.h"
#include "resources/DeterministicRandom.h"
#include "resources/NumberedFiles.h"
#include "resources/Ridge.h"
#include "resources/SceneColour.h"
#include "resources/ValueNoise.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace zandrel::resgen {

namespace {

// High enough that the 8 by 8 blocks of the format never show as steps on smooth gradients.
constexpr int kJpegQuality = 97;

// Every pixel at least this luminance: the dark outline of every item then
// stands out wherever it lies, and no picture turns near-black.
constexpr double kLuminanceFloor = 0.2;

// A picture computed pixel by pixel; `colourAt` gets coordinates 0 to 1, v downwards.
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

// Slightly darker corners draw the eye to the board, the floor keeps every
// part in the middle tones, and a fine grain keeps gradients free of banding.
void Finish(QImage& image, double vignette, std::uint64_t seed) {
    DeterministicRandom random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5) / image.width() - 0.5;
            const double dy = (y + 0.5) / image.height() - 0.5;
            const double factor = 1.0 - vignette * std::min(1.0, (dx * dx + dy * dy) * 2.0);
            const Rgb lit = LiftedToLuminance(
                {qRed(row[x]) * factor, qGreen(row[x]) * factor, qBlue(row[x]) * factor},
                kLuminanceFloor);
            const double grain = random.Between(-1.5, 1.5);
            row[x] = ToPixel({lit.r + grain, lit.g + grain, lit.b + grain});
        }
    }
}

// The strength (0 to 1) of a soft round glow, such as the sky around the sun.
double Glow(double u, double v, double centreU, double centreV, double radius) {
    const double distance = std::hypot(u - centreU, v - centreV) / radius;
    return std::exp(-distance * distance);
}

// Light falling from one side: how much a slope that rises by `rise` to the
// right faces it (0 turned away, 1 facing). `fromLeft` is 1 for a sun on the
// left, -1 on the right.
double SlopeLight(double rise, double fromLeft, double steepness) {
    return 0.5 + 0.5 * std::tanh(rise * fromLeft * steepness);
}

// One band of land between the sky and the viewer: its outline, its lit and
// shaded colours, and how far the air between tints it towards the haze.
struct Land {
    Ridge ridge;
    Rgb lit, shaded;
    double haze;
};

// The nearest band of land under (u, v), or none; bands are listed from the
// farthest to the nearest.
const Land* LandAt(const std::vector<Land>& bands, double u, double v) {
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        if (v >= band->ridge.TopAt(u)) {
            return &*band;
        }
    }
    return nullptr;
}

// The land's surface: lit by the slope of its outline, broken up by gullies
// and folds (`relief`) so the light varies down the slope too.
Rgb LandColour(const Land& band, double u, double v, double fromLeft, const Rgb& haze,
               double steepness, const ValueNoise& relief, double reliefStrength = 0.6) {
    const double fold = (relief.Fractal(u * 9.0, v * 14.0, 4) - 0.5) * reliefStrength;
    const double light = SlopeLight(band.ridge.RiseAt(u) + fold, fromLeft, steepness);
    // Below the crest the ground turns from the sky a little.
    const double below = std::min(1.0, (v - band.ridge.TopAt(u)) * 5.0);
    const Rgb ground = Blend(Blend(band.shaded, band.lit, light), band.shaded, below * 0.35);
    return Blend(ground, haze, band.haze);
}

// Rows of rounded mounds (coral heads, billows of cloud) from the far row to
// the near one: each lit on the side towards the light, the far rows small
// and tinted towards the haze.
struct MoundRows {
    double farTop, nearTop;     // where the far and the near row sit, 0 to 1 down the picture
    int rows, perRow;
    double farRadius, nearRadius; // as a share of the picture's side
    std::vector<Rgb> colours;
    Rgb haze;
    double farHaze;
    QPointF towardsLight;       // unit vector
    double flatness;            // height against width
    double shine;               // how much the lit side pales towards white
    bool soft;                  // edges that melt into what lies behind, as cloud does
    bool grooved;               // wandering grooves across each mound, as on brain coral
};

// Brain coral's wandering grooves, clipped to its dome.
void PaintGrooves(QPainter& painter, QPointF centre, double radiusX, double radiusY, const Rgb& base,
                  DeterministicRandom& random) {
    painter.save();
    QPainterPath dome;
    dome.addEllipse(centre, radiusX, radiusY);
    painter.setClipPath(dome, Qt::IntersectClip);
    QColor groove(ToPixel(Scaled(base, 0.7)));
    groove.setAlpha(110);
    painter.setPen(QPen(groove, std::max(1.0, radiusX * 0.07), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const double phase = random.Between(0.0, 6.3);
    for (int line = -3; line <= 3; ++line) {
        QPainterPath path;
        const double y = centre.y() + line * radiusY * 0.3;
        path.moveTo(centre.x() - radiusX, y);
        for (int step = 1; step <= 12; ++step) {
            const double x = centre.x() - radiusX + radiusX * 2.0 * step / 12.0;
            path.lineTo(x, y + radiusY * 0.12 * std::sin(step * 1.3 + phase + line));
        }
        painter.drawPath(path);
    }
    painter.restore();
}

void PaintMounds(QImage& image, const MoundRows& mounds, std::uint64_t seed) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    DeterministicRandom random(seed);
    const double side = image.width();
    for (int row = 0; row < mounds.rows; ++row) {
        const double nearness = mounds.rows == 1 ? 1.0 : static_cast<double>(row) / (mounds.rows - 1);
        const double top = mounds.farTop + (mounds.nearTop - mounds.farTop) * nearness;
        const double radius = side * (mounds.farRadius + (mounds.nearRadius - mounds.farRadius) * nearness);
        const double haze = mounds.farHaze * (1.0 - nearness);
        for (int i = 0; i < mounds.perRow; ++i) {
            const QPointF at(random.Between(-0.05, 1.05) * side,
                             (top + random.Between(-0.02, 0.03)) * side + radius * 0.6);
            const double size = radius * random.Between(0.7, 1.3);
            const Rgb base = Blend(mounds.colours[static_cast<std::size_t>(random.Below(
                                       static_cast<int>(mounds.colours.size())))],
                                   mounds.haze, haze);
            // The light is worked out on a round mound, then squashed with it.
            QRadialGradient light(at + mounds.towardsLight * (size * 0.45), size * 1.25);
            light.setColorAt(0.0, QColor(ToPixel(Blend(base, Rgb{255, 250, 240}, mounds.shine))));
            light.setColorAt(0.5, QColor(ToPixel(base)));
            QColor rim(ToPixel(Blend(Scaled(base, mounds.soft ? 0.9 : 0.72), mounds.haze, haze * 0.5)));
            if (mounds.soft) {
                light.setColorAt(0.6, rim);
                rim.setAlpha(0);
            }
            light.setColorAt(1.0, rim);
            QBrush brush(light);
            brush.setTransform(QTransform()
                                   .translate(at.x(), at.y())
                                   .scale(1.0, mounds.flatness)
                                   .translate(-at.x(), -at.y()));
            painter.setBrush(brush);
            painter.save();
            if (mounds.grooved) {
                // Coral sits on the sand: its foot is buried.
                painter.setClipRect(QRectF(at.x() - size, at.y() - size, 2.0 * size,
                                           size + size * mounds.flatness * 0.4));
            }
            painter.drawEllipse(at, size, size * mounds.flatness);
            if (mounds.grooved) {
                PaintGrooves(painter, at, size, size * mounds.flatness, base, random);
            }
            painter.restore();
        }
    }
}

// 1. A mountain lake at dawn: snow peaks lit pink from the left, a forested
// shore, and the still lake below mirroring both under a peach sky.
QImage MountainLake() {
    const ValueNoise noise(101);
    const double shore = 0.5;
    const Rgb haze{222, 196, 200};
    const std::vector<Land> bands = {
        {Ridge({102, 0.3, 0.42, 2.0, 4, 0.5}, kBackgroundSize), {246, 206, 198}, {124, 126, 170}, 0.15},
        {Ridge({103, 0.43, 0.05, 5.0, 4}, kBackgroundSize), {128, 150, 128}, {92, 116, 118}, 0.2},
        {Ridge({104, shore - 0.01, 0.012, 9.0, 3}, kBackgroundSize), {120, 138, 108}, {88, 104, 100}, 0.1},
    };
    const Land& peaks = bands.front();
    auto above = [&](double u, double v) {
        const Rgb sky = Gradient({{0.0, {146, 168, 212}}, {0.22, {206, 182, 206}},
                                  {0.45, {250, 206, 170}}}, v);
        const Rgb dawn = Blend(sky, Rgb{255, 226, 180}, Glow(u, v, 0.22, 0.46, 0.22) * 0.8);
        const Land* band = LandAt(bands, u, v);
        if (band == nullptr) {
            return dawn;
        }
        if (band != &peaks) {
            return LandColour(*band, u, v, 1.0, haze, 1.4, noise, 2.6);
        }
        // The peaks: faces turned to the dawn glow pink, the others lie in
        // blue shade, scored by gullies running down; mist gathers at their feet.
        const double top = peaks.ridge.TopAt(u);
        const double gully = noise.Fractal(u * 26.0, v * 5.0, 3) - 0.5;
        // Each peak's spur runs down from its summit, wandering a little: the
        // face to its left takes the light, the face to its right is in shade.
        const double below = v - top;
        const double wander = 0.3 * (noise.At(v * 9.0, u * 4.0) - 0.5) * below;
        const double peak = peaks.ridge.NearestPeak(u + wander);
        const double spur = peak + 0.6 * (noise.At(v * 8.0, peak * 13.0) - 0.5) * below;
        const double face = SmoothStep(-0.015, 0.015, spur - u);
        const double light = std::clamp(0.2 + 0.65 * face + gully * 0.5, 0.0, 1.0);
        Rgb rock = Blend(Blend(peaks.shaded, peaks.lit, light), haze, peaks.haze);
        // Snow hugs the crests, deeper on the higher peaks.
        const double snowDepth = std::clamp((0.24 - top) * 1.2, 0.0, 0.07) + 0.05 * gully + 0.01 * noise.At(u * 40.0, v * 40.0);
        if (v - top < snowDepth) {
            rock = Blend(Rgb{190, 192, 224}, Rgb{255, 240, 238}, light);
        }
        return Blend(rock, haze, SmoothStep(0.3, 0.42, v) * 0.75);
    };
    return PaintPixels([&](double u, double v) {
        if (v < shore) {
            return above(u, v);
        }
        // The lake: the scene mirrored about the shore, stirred by faint ripples
        // that break it up more towards the viewer.
        const double depth = (v - shore) / (1.0 - shore);
        const double ripple = noise.Fractal(u * 3.0, v * 90.0, 2) - 0.5;
        const double mirrored = shore - (v - shore) * 1.1;
        Rgb water = above(std::clamp(u + ripple * 0.03 * depth, 0.0, 1.0), std::max(0.0, mirrored));
        water = Blend(Scaled(water, 0.9), Rgb{96, 156, 170}, 0.3 + 0.4 * depth);
        const double glint = std::pow(std::max(0.0, ripple * 2.0), 3.0) * (1.0 - depth);
        return Blend(water, Rgb{255, 230, 200}, glint * 0.5);
    });
}

// 2. Dunes under a low sun from the left: sharp crests, the sunlit faces
// golden, the lee sides in warm shadow, fading into the haze.
QImage Dunes() {
    const ValueNoise noise(201);
    const Rgb haze{240, 196, 140};
    const std::vector<Land> bands = {
        {Ridge({202, 0.38, 0.05, 2.0, 2, 0.8}, kBackgroundSize), {244, 206, 150}, {206, 156, 116}, 0.55},
        {Ridge({203, 0.5, 0.08, 1.6, 2, 0.85}, kBackgroundSize), {244, 196, 130}, {196, 136, 96}, 0.32},
        {Ridge({204, 0.58, 0.1, 1.2, 2, 0.9}, kBackgroundSize), {248, 190, 110}, {190, 120, 78}, 0.15},
        {Ridge({205, 0.7, 0.08, 0.9, 2, 0.9, 0.4}, kBackgroundSize), {250, 188, 104}, {184, 110, 70}, 0.0},
    };
    return PaintPixels([&](double u, double v) {
        const Land* band = LandAt(bands, u, v);
        if (band == nullptr) {
            // A dusty sky, deep amber overhead, blazing where the sun sinks.
            const Rgb sky = Gradient({{0.0, {190, 130, 96}}, {0.38, {240, 178, 110}}}, v);
            return Blend(sky, Rgb{255, 236, 180}, Glow(u, v, 0.1, 0.36, 0.25));
        }
        Rgb sand = LandColour(*band, u, v, 1.0, haze, 6.0, noise, 0.08);
        // Wind ripples on the nearer dunes.
        const double nearness = 1.0 - band->haze / 0.55;
        const double ripple = std::sin((v * 140.0 + 8.0 * noise.At(u * 4.0, v * 4.0)) * nearness);
        return Scaled(sand, 1.0 + 0.025 * ripple * nearness);
    });
}

// Branching sea fans standing among the coral heads.
void Branch(QPainter& painter, DeterministicRandom& random, QPointF from, double angle,
            double length, double width, int depth) {
    const QPointF to = from + QPointF(std::sin(angle), -std::cos(angle)) * length;
    painter.setPen(QPen(painter.pen().color(), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    if (depth > 0) {
        for (int i = 0; i < 2; ++i) {
            Branch(painter, random, to, angle + (i == 0 ? -1.0 : 1.0) * random.Between(0.25, 0.6),
                   length * random.Between(0.62, 0.8), width * 0.72, depth - 1);
        }
    }
}

void PaintSeaFans(QImage& image, const Rgb& water, std::uint64_t seed) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DeterministicRandom random(seed);
    const Rgb fans[] = {{214, 110, 150}, {236, 150, 96}, {170, 120, 200}};
    const double side = image.width();
    for (int i = 0; i < 9; ++i) {
        const double nearness = random.Between(0.2, 1.0);
        const QPointF root(random.Between(0.0, 1.0) * side, (0.55 + 0.35 * nearness) * side);
        painter.setPen(QColor(ToPixel(Blend(fans[random.Below(3)], water, 0.6 * (1.0 - nearness)))));
        Branch(painter, random, root, random.Between(-0.3, 0.3), side * 0.07 * nearness,
               side * 0.012 * nearness, 5);
    }
}

// 3. A coral reef: sunlight shafts through blue water from the surface onto
// rows of coral heads in pinks, oranges and violets on the sand, the far rows
// fading into the blue.
QImage CoralReef() {
    const ValueNoise noise(301);
    const Rgb water{84, 160, 190};
    QImage image = PaintPixels([&](double u, double v) {
        const Rgb deep = Gradient({{0.0, {150, 214, 222}}, {0.3, {104, 186, 204}}, {1.0, water}}, v);
        const double sand = SmoothStep(0.55, 0.75, v + 0.05 * noise.At(u * 6.0, v * 6.0));
        const Rgb floor = Blend(deep, Blend(Rgb{214, 204, 168}, water, 0.5 * (1.0 - v)), sand);
        // Ripples of light near the surface.
        const double caustic = std::pow(noise.Fractal(u * 14.0, v * 30.0, 2), 4.0);
        return Blend(floor, Rgb{230, 250, 246}, caustic * (1.0 - SmoothStep(0.0, 0.35, v)));
    });
    PaintMounds(image,
                {0.5, 0.86, 7, 16, 0.02, 0.07,
                 {{220, 140, 124}, {210, 128, 156}, {172, 132, 190}, {224, 176, 120}, {200, 116, 120}},
                 water, 0.7, QPointF(-0.5, -0.85), 0.6, 0.1, false, true},
                302);
    PaintSeaFans(image, water, 303);
    // The shafts of light fall over the reef too.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double u = (x + 0.5) / image.width(), v = (y + 0.5) / image.height();
            const double wave = noise.Fractal(u * 3.0 + v * 0.8, v * 2.0, 3);
            const double shaft =
                std::pow(0.5 + 0.5 * std::sin((u * 0.9 - v * 0.45) * 16.0 + wave * 5.0), 6.0);
            const Rgb here{static_cast<double>(qRed(line[x])), static_cast<double>(qGreen(line[x])),
                           static_cast<double>(qBlue(line[x]))};
            line[x] = ToPixel(Blend(here, Rgb{214, 244, 236}, shaft * 0.3 * (1.0 - v * 0.6)));
        }
    }
    return image;
}

// 4. Rolling hills at noon: green fields and hedgerows under a blue sky with
// fair-weather clouds, the far hills blue with distance.
QImage RollingHills() {
    const ValueNoise noise(401);
    const Rgb haze{190, 212, 226};
    const std::vector<Land> bands = {
        {Ridge({402, 0.36, 0.04, 2.0, 2}, kBackgroundSize), {170, 196, 170}, {140, 170, 160}, 0.45},
        {Ridge({403, 0.46, 0.06, 1.8, 2}, kBackgroundSize), {170, 206, 120}, {130, 168, 104}, 0.25},
        {Ridge({404, 0.6, 0.08, 1.4, 2}, kBackgroundSize), {176, 214, 112}, {126, 170, 92}, 0.1},
        {Ridge({405, 0.8, 0.08, 1.1, 2}, kBackgroundSize), {186, 220, 110}, {130, 176, 90}, 0.0},
    };
    return PaintPixels([&](double u, double v) {
        const Land* band = LandAt(bands, u, v);
        if (band == nullptr) {
            const Rgb sky = Gradient({{0.0, {112, 162, 222}}, {0.4, {196, 220, 238}}}, v);
            const double cloud = SmoothStep(0.55, 0.75, noise.Fractal(u * 3.0, v * 7.0, 5));
            const Rgb cloudColour = Blend(Rgb{255, 255, 255}, Rgb{200, 210, 226},
                                          SmoothStep(0.5, 0.8, noise.Fractal(u * 3.0, v * 7.0 + 0.05, 5)));
            return Blend(sky, cloudColour, cloud * (1.0 - SmoothStep(0.2, 0.4, v)));
        }
        Rgb field = LandColour(*band, u, v, 0.6, haze, 5.0, noise, 0.3);
        // A patchwork of meadow and wheat, the fields edged with hedgerows and
        // narrowing with distance.
        const double depth = 1.0 - band->haze / 0.45;
        const double across = u * (3.0 + 5.0 * (1.0 - depth)) + 1.2 * noise.At(u * 2.0, v * 4.0);
        const double down = (v - band->ridge.TopAt(u)) * (8.0 + 10.0 * (1.0 - depth)) + 0.8 * noise.At(u * 5.0, 2.0);
        const double cellX = across - std::floor(across), cellY = down - std::floor(down);
        DeterministicRandom cell(static_cast<std::uint64_t>(std::floor(across) * 131 + std::floor(down) * 17 +
                                                            (band - &bands.front()) * 7919 + 5000));
        const Rgb crops[] = {{200, 214, 120}, {226, 210, 130}, {150, 190, 100}, {182, 206, 116}};
        field = Blend(field, Blend(crops[cell.Below(4)], haze, band->haze), 0.45);
        const double edge = std::min({cellX, 1.0 - cellX, cellY * 0.6, (1.0 - cellY) * 0.6});
        const double hedge = 1.0 - SmoothStep(0.0, 0.04, edge);
        return Blend(field, Blend(Rgb{104, 140, 84}, haze, band->haze), hedge * 0.55);
    });
}

// 5. A vineyard at dusk: rows of vines running towards the hills, lit from
// the setting sun on the right under a violet and amber sky.
QImage Vineyard() {
    const ValueNoise noise(501);
    const double horizon = 0.34;
    const Rgb haze{214, 160, 150};
    const std::vector<Land> bands = {
        {Ridge({502, horizon - 0.03, 0.04, 2.5, 3}, kBackgroundSize), {176, 130, 156}, {140, 110, 150}, 0.35},
        {Ridge({503, horizon + 0.01, 0.02, 3.0, 3}, kBackgroundSize), {160, 130, 110}, {130, 110, 110}, 0.2},
    };
    return PaintPixels([&](double u, double v) {
        if (v > horizon + 0.02) {
            // Rows converge on a point beyond the right of the hills.
            const double depth = (v - horizon) / (1.0 - horizon);
            const double across = (u - 0.85) / depth;
            const double row = 0.5 + 0.5 * std::cos(across * 9.0 + noise.At(u * 3.0, v * 3.0));
            const double vine = SmoothStep(0.35, 0.65, row);
            const double leaves = noise.Fractal(u * 40.0, v * 40.0, 2);
            const Rgb soil = Blend(Rgb{196, 128, 120}, Rgb{170, 110, 110}, leaves);
            const Rgb vines = Blend(Rgb{130, 140, 84}, Rgb{176, 160, 90}, leaves * row);
            const Rgb ground = Blend(soil, vines, vine);
            // The low sun warms the far rows most.
            return Blend(ground, Rgb{240, 170, 130}, 0.45 * (1.0 - depth));
        }
        const Land* band = LandAt(bands, u, v);
        const Rgb sky = Gradient({{0.0, {128, 108, 170}}, {0.2, {200, 140, 160}},
                                  {horizon, {250, 180, 120}}}, v);
        const Rgb dusk = Blend(sky, Rgb{255, 214, 150}, Glow(u, v, 0.8, horizon, 0.18));
        return band == nullptr ? dusk : LandColour(*band, u, v, -1.0, haze, 8.0, noise);
    });
}

// 6. A sunlit tiled courtyard: a floor of terracotta and cream tiles running
// back to an arcade, with the shadow of its wall falling across from the left.
QImage Courtyard() {
    const ValueNoise noise(601);
    const double wallFoot = 0.42;
    return PaintPixels([&](double u, double v) {
        const bool inShadow = u + (v - wallFoot) * 0.7 < 0.3;
        Rgb colour;
        if (v >= wallFoot) {
            // Square tiles in perspective, the far ones hazed.
            const double depth = (v - wallFoot + 0.06) / (1.0 - wallFoot + 0.06);
            const double x = (u - 0.5) / depth * 5.0;
            const double z = 2.2 / depth;
            const double fx = x - std::floor(x), fz = z - std::floor(z);
            const bool cream = (static_cast<int>(std::floor(x)) + static_cast<int>(std::floor(z))) % 2 == 0;
            const double grout = std::min({fx, 1.0 - fx, fz * 3.0, (1.0 - fz) * 3.0});
            Rgb tile = cream ? Rgb{236, 196, 160} : Rgb{212, 128, 96};
            tile = Scaled(tile, 0.95 + 0.08 * noise.At(u * 30.0, v * 30.0));
            tile = Blend(Rgb{176, 140, 116}, tile, SmoothStep(0.0, 0.06 * depth + 0.02, grout));
            colour = Blend(tile, Rgb{236, 214, 190}, (1.0 - depth) * 0.4);
        } else {
            // The arcade: plaster walls with round-headed arches into cool shade.
            const double bay = u * 4.0 - std::floor(u * 4.0);
            const double archTop = 0.16 + 0.1 * (1.0 - std::sqrt(std::max(0.0, 1.0 - std::pow((bay - 0.5) / 0.3, 2.0))));
            const bool opening = std::abs(bay - 0.5) < 0.3 && v > archTop;
            const Rgb plaster = Blend(Rgb{244, 214, 170}, Rgb{226, 190, 150}, noise.Fractal(u * 8.0, v * 8.0, 3));
            colour = opening ? Blend(Rgb{170, 140, 130}, Rgb{150, 130, 136}, (v - archTop) * 3.0) : plaster;
            if (v < 0.08) {
                colour = Gradient({{0.0, {140, 184, 230}}, {0.08, {190, 214, 236}}}, v);
            }
        }
        return inShadow ? Blend(Scaled(colour, 0.72), Rgb{120, 130, 170}, 0.12) : colour;
    });
}

// 7. A beech forest with shafts of light: trunks in three depths, the far ones
// pale in the mist, the light slanting down from the upper left onto ferns.
QImage Forest() {
    const ValueNoise noise(701);
    struct Trunk {
        double centre, width;
    };
    DeterministicRandom random(702);
    std::vector<std::vector<Trunk>> layers(3);
    const int counts[] = {14, 8, 4};
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        for (int i = 0; i < counts[layer]; ++i) {
            layers[layer].push_back({random.Between(0.0, 1.0),
                                     random.Between(0.012, 0.02) * (1.0 + 1.4 * static_cast<double>(layer))});
        }
    }
    const Rgb trunkColours[] = {{184, 196, 170}, {150, 156, 124}, {132, 120, 96}};
    const double floorLine = 0.72;
    return PaintPixels([&](double u, double v) {
        Rgb colour = Gradient({{0.0, {196, 218, 170}}, {0.6, {170, 196, 150}}, {1.0, {150, 170, 120}}}, v);
        if (v > floorLine + 0.02 * noise.At(u * 8.0, 0.5)) {
            const double fern = noise.Fractal(u * 30.0, v * 18.0, 3);
            colour = Blend(Rgb{150, 176, 96}, Rgb{118, 146, 80}, fern);
        }
        for (std::size_t layer = 0; layer < layers.size(); ++layer) {
            for (const Trunk& trunk : layers[layer]) {
                const double foot = layer == 2 ? 1.05 : floorLine + 0.1 * static_cast<double>(layer);
                const double sway = 0.01 * (noise.At(v * 2.0, trunk.centre * 10.0) - 0.5);
                // Trunks taper upwards and flare a little at their roots.
                const double width = trunk.width * (0.85 + 0.15 * v + 0.6 * SmoothStep(foot - 0.06, foot, v));
                const double across = (u - trunk.centre - sway) / width;
                if (std::abs(across) < 1.0 && v < foot) {
                    // Round trunks, lit on the side towards the light, with furrowed bark.
                    const Rgb bark = Scaled(trunkColours[layer], 0.94 + 0.12 * noise.At(across * 3.0, v * 60.0));
                    colour = Blend(Scaled(bark, 1.14), Scaled(bark, 0.82), (across + 1.0) / 2.0);
                }
            }
        }
        const double wave = noise.At(u * 3.0, v * 3.0);
        const double shaft = std::pow(0.5 + 0.5 * std::sin((u * 0.75 - v * 0.66) * 22.0 + wave * 3.0), 10.0);
        return Blend(colour, Rgb{255, 246, 206}, shaft * 0.45 * (1.0 - v * 0.5));
    });
}

// 8. A lavender field: purple rows running to a golden horizon under a
// summer sky, with far blue hills and the rows lit from the left.
QImage Lavender() {
    const ValueNoise noise(801);
    const double horizon = 0.46;
    const Rgb haze{206, 200, 220};
    const std::vector<Land> bands = {
        {Ridge({802, horizon - 0.05, 0.04, 2.0, 3}, kBackgroundSize), {170, 176, 210}, {146, 156, 196}, 0.4},
        {Ridge({803, horizon - 0.01, 0.015, 4.0, 3}, kBackgroundSize), {200, 190, 120}, {170, 160, 110}, 0.2},
    };
    return PaintPixels([&](double u, double v) {
        if (v > horizon) {
            const double depth = (v - horizon) / (1.0 - horizon);
            const double across = (u - 0.42) / depth;
            const double row = 0.5 + 0.5 * std::cos(across * 14.0);
            const double light = 0.5 + 0.5 * std::sin(across * 14.0);
            const double blossom = noise.Fractal(u * 70.0, v * 50.0, 2);
            const Rgb flowers = Blend(Blend(Rgb{150, 100, 200}, Rgb{200, 150, 236}, light * 0.7), Rgb{180, 116, 214}, blossom * 0.5);
            const Rgb earth = Blend(Rgb{150, 150, 96}, Rgb{186, 170, 120}, blossom);
            const Rgb field = Blend(earth, flowers, SmoothStep(0.15, 0.45, row));
            return Blend(field, haze, 0.5 * std::pow(1.0 - depth, 3.0));
        }
        const Land* band = LandAt(bands, u, v);
        const Rgb sky = Gradient({{0.0, {130, 170, 226}}, {horizon, {244, 226, 196}}}, v);
        const double cloud = SmoothStep(0.6, 0.75, noise.Fractal(u * 2.0, v * 9.0, 4)) *
                             (1.0 - SmoothStep(0.15, 0.35, v));
        const Rgb heaven = Blend(sky, Rgb{252, 248, 244}, cloud);
        return band == nullptr ? heaven : LandColour(*band, u, v, 1.0, haze, 6.0, noise);
    });
}

// 9. A rose garden: climbing roses on a hedge either side of a gravel path
// that leads to a bright opening, blooms large in front and small behind.
QImage RoseGarden() {
    const ValueNoise noise(901);
    QImage image = PaintPixels([&](double u, double v) {
        const double pathHalf = 0.02 + 0.4 * std::max(0.0, v - 0.3) / 0.7;
        const double hedgeTop = 0.16 + 0.3 * std::abs(u - 0.5);
        if (std::abs(u - 0.52) < pathHalf && v > 0.3) {
            const double gravel = noise.Fractal(u * 90.0, v * 90.0, 2);
            return Blend(Rgb{220, 204, 180}, Rgb{196, 178, 156}, gravel);
        }
        if (v < hedgeTop) {
            return Blend(Gradient({{0.0, {160, 200, 230}}, {0.4, {240, 236, 220}}}, v), Rgb{255, 250, 230},
                         Glow(u, v, 0.52, 0.3, 0.15));
        }
        // The hedge, lit from the left, darker low down.
        const double leaves = noise.Fractal(u * 24.0, v * 24.0, 3);
        const double side = u < 0.52 ? 1.0 : 0.8;
        return Scaled(Blend(Rgb{150, 184, 110}, Rgb{112, 146, 90}, leaves + 0.3 * v), side);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    DeterministicRandom random(902);
    const QColor roses[] = {QColor(236, 120, 150), QColor(248, 176, 190), QColor(226, 92, 110),
                            QColor(250, 214, 200)};
    for (int i = 0; i < 260; ++i) {
        const double v = random.Between(0.18, 1.0);
        const double pathHalf = 0.02 + 0.4 * std::max(0.0, v - 0.3) / 0.7;
        const double u = random.Between(0.0, 1.0);
        if (std::abs(u - 0.52) < pathHalf + 0.02 || v < 0.16 + 0.3 * std::abs(u - 0.5) + 0.02) {
            continue;
        }
        const double radius = kBackgroundSize * (0.008 + 0.03 * v * v);
        const QPointF at(u * kBackgroundSize, v * kBackgroundSize);
        const QColor colour = roses[random.Below(4)];
        QRadialGradient bloom(at - QPointF(radius, radius) * 0.3, radius * 1.3);
        bloom.setColorAt(0.0, colour.lighter(118));
        bloom.setColorAt(0.6, colour);
        bloom.setColorAt(1.0, colour.darker(125));
        painter.setBrush(bloom);
        painter.drawEllipse(at, radius, radius);
        // The curl of the petals at the heart of each bloom.
        painter.setBrush(colour.darker(112));
        painter.drawEllipse(at + QPointF(radius, radius) * 0.1, radius * 0.35, radius * 0.3);
    }
    return image;
}

// 10. Clouds at sunrise: above a sea of cloud the sun rises on the horizon,
// lighting the billows' tops gold and rose, the sky deepening to blue above.
QImage CloudsAtSunrise() {
    const ValueNoise noise(1001);
    const double horizon = 0.4;
    QImage image = PaintPixels([&](double u, double v) {
        const Rgb sky = Gradient({{0.0, {112, 146, 210}}, {0.22, {186, 178, 214}},
                                  {horizon, {255, 204, 160}}, {1.0, {226, 190, 200}}}, v);
        const Rgb dawn = Blend(sky, Rgb{255, 246, 214}, Glow(u, v, 0.5, horizon, 0.12));
        const double wisp = SmoothStep(0.55, 0.8, noise.Fractal(u * 1.5, v * 14.0, 4)) *
                            SmoothStep(0.05, 0.3, v) * (1.0 - SmoothStep(0.3, horizon, v));
        return Blend(dawn, Rgb{252, 196, 186}, wisp * 0.7);
    });
    PaintMounds(image,
                {horizon - 0.01, 0.95, 12, 26, 0.07, 0.32,
                 {{246, 206, 200}, {240, 200, 212}, {244, 212, 206}},
                 Rgb{250, 210, 190}, 0.6, QPointF(0.0, -1.0), 0.26, 0.5, true, false},
                1002);
    return image;
}

QImage Make(int number) {
    switch (number) {
    case 1:
        return MountainLake();
    case 2:
        return Dunes();
    case 3:
        return CoralReef();
    case 4:
        return RollingHills();
    case 5:
        return Vineyard();
    case 6:
        return Courtyard();
    case 7:
        return Forest();
    case 8:
        return Lavender();
    case 9:
        return RoseGarden();
    case 10:
        return CloudsAtSunrise();
    default:
        throw std::out_of_range("no background picture with this number");
    }
}

} // namespace

QImage Background(int number) {
    QImage image = Make(number);
    Finish(image, 0.1, 1000 + static_cast<std::uint64_t>(number));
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
        WriteFileAtomically(NumberedFile(folder, number, resfolder::BackgroundExtension),
                            bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
}

} // namespace zandrel::resgen
