// The look of the face sets and background pictures in figures, computed from
// the generated files and printed for review: item size and weight, colour
// distances under simulated colour-vision deficiencies, glyph contrast, the
// selection frame's clearance, and each item's contrast on every picture.

#include "tests/resources/ColourScience.h"
#include "tests/resources/FaceFigures.h"
#include "tests/resources/ResourceFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

namespace zandrel::test {
namespace {

constexpr int kKinds = 8;
constexpr int kPictures = 10;
const std::array<std::string, 4> kSets = {"Fancy", "Letter", "Number", "Shape"};

// The 30 by 30 faces, and the 60 by 60 ones the board uses on dense screens.
struct Resolution {
    int side;
    const char* suffix;
};
constexpr Resolution kResolutions[] = {{30, ""}, {60, "@2x"}};

std::string FaceName(const std::string& set, int kind, char look, const Resolution& resolution) {
    return set + std::to_string(kind) + look + resolution.suffix + ".bmp";
}

Bitmap ReadFace(const std::string& set, int kind, char look, const Resolution& resolution) {
    return ReadBitmap(ResourceFile(FaceName(set, kind, look, resolution)));
}

struct FaceCase {
    std::string set;
    Resolution resolution;
};

std::string CaseName(const testing::TestParamInfo<FaceCase>& info) {
    return info.param.set + std::to_string(info.param.resolution.side);
}

void PrintTo(const FaceCase& faceCase, std::ostream* out) {
    *out << faceCase.set << " at " << faceCase.resolution.side << " pixels";
}

class FaceArtTest : public testing::TestWithParam<FaceCase> {
protected:
    Bitmap Face(int kind, char look) const {
        return ReadFace(GetParam().set, kind, look, GetParam().resolution);
    }
    double Scale() const { return GetParam().resolution.side / 30.0; }
    std::string Title() const {
        return GetParam().set + " " + std::to_string(GetParam().resolution.side) + "px";
    }
};

TEST_P(FaceArtTest, ItemsFillTheirCellAndWeighAlike) {
    std::printf("%s: kind across covered\n", Title().c_str());
    int lightest = 1 << 30, heaviest = 0;
    for (int kind = 1; kind <= kKinds; ++kind) {
        const FaceFigures item = MeasureFace(Face(kind, 'a'));
        std::printf("  %d %3d %5d\n", kind, item.across, item.covered);
        lightest = std::min(lightest, item.covered);
        heaviest = std::max(heaviest, item.covered);
        EXPECT_GE(item.across, std::lround(26 * Scale())) << "kind " << kind;
        EXPECT_LE(item.across, std::lround(28 * Scale())) << "kind " << kind;
    }
    const double spread = static_cast<double>(heaviest) / lightest;
    std::printf("  weight spread (heaviest / lightest) %.2f\n", spread);
    EXPECT_LE(spread, 1.3);
}

TEST_P(FaceArtTest, EveryPairOfKindsIsToldApartInEveryColourVision) {
    std::array<FaceFigures, kKinds> items;
    for (int kind = 1; kind <= kKinds; ++kind)
        items[static_cast<std::size_t>(kind - 1)] = MeasureFace(Face(kind, 'a'));
    for (Vision vision : kVisions) {
        double closest = 1e9;
        int closestA = 0, closestB = 0;
        for (int a = 0; a < kKinds; ++a)
            for (int b = a + 1; b < kKinds; ++b) {
                const auto& first = items[static_cast<std::size_t>(a)];
                const auto& second = items[static_cast<std::size_t>(b)];
                const double distance = Ciede2000(ToLab(Simulate(first.bodyColour, vision)),
                                                  ToLab(Simulate(second.bodyColour, vision)));
                const double overlap = OutlineOverlap(first, second);
                if (distance < closest) {
                    closest = distance;
                    closestA = a + 1;
                    closestB = b + 1;
                }
                // Outlines that overlap this little are told apart by shape alone.
                EXPECT_TRUE(distance >= 15.0 || overlap <= 0.8)
                    << VisionName(vision) << ": kinds " << a + 1 << " and " << b + 1
                    << " differ by " << distance << " and share " << overlap << " of their outline";
            }
        std::printf("%s, %s: closest kinds %d and %d, CIEDE2000 %.1f\n", Title().c_str(),
                    VisionName(vision).c_str(), closestA, closestB, closest);
    }
}

TEST_P(FaceArtTest, TheSelectionFrameIsClearOfTheItem) {
    double tightest = 1e9;
    for (int kind = 1; kind <= kKinds; ++kind) {
        const double clearance = FrameClearance(Face(kind, 'b'));
        tightest = std::min(tightest, clearance);
        EXPECT_GE(clearance, Scale()) << "kind " << kind;
    }
    std::printf("%s: selection frame clearance %.1f px\n", Title().c_str(), tightest);
}

INSTANTIATE_TEST_SUITE_P(Sets, FaceArtTest,
                         testing::Values(FaceCase{"Fancy", kResolutions[0]},
                                         FaceCase{"Letter", kResolutions[0]},
                                         FaceCase{"Number", kResolutions[0]},
                                         FaceCase{"Shape", kResolutions[0]},
                                         FaceCase{"Fancy", kResolutions[1]},
                                         FaceCase{"Letter", kResolutions[1]},
                                         FaceCase{"Number", kResolutions[1]},
                                         FaceCase{"Shape", kResolutions[1]}),
                         CaseName);

using GlyphArtTest = FaceArtTest;

TEST_P(GlyphArtTest, GlyphsStandOutFromTheirTilesInEveryLook) {
    for (char look : {'a', 'b', 'c'}) {
        double weakest = 1e9;
        for (int kind = 1; kind <= kKinds; ++kind) {
            const double contrast = GlyphContrast(Face(kind, look));
            weakest = std::min(weakest, contrast);
            EXPECT_GE(contrast, 4.5) << "kind " << kind << " look " << look;
        }
        std::printf("%s, look %c: weakest glyph contrast %.2f:1\n", Title().c_str(), look, weakest);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, GlyphArtTest,
                         testing::Values(FaceCase{"Letter", kResolutions[0]},
                                         FaceCase{"Number", kResolutions[0]},
                                         FaceCase{"Letter", kResolutions[1]},
                                         FaceCase{"Number", kResolutions[1]}),
                         CaseName);

// The picture as the board shows it: scaled to the 328 pixel square that
// lies 9 pixels up and left of the first cell.
constexpr int kShownSide = 328;
constexpr int kFirstCell = 9;
constexpr int kCellPitch = 40;

QImage ShownPicture(int number) {
    const QImage picture(QString::fromStdString(NumberedResource(number, "jpg")), "JPG");
    if (picture.isNull())
        return picture;
    return picture.scaled(kShownSide, kShownSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Mean luminance of the picture under the drawn pixels of an item in a cell.
double LuminanceUnder(const QImage& shown, const FaceFigures& item, int row, int column) {
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (item.mask[static_cast<std::size_t>(y * 30 + x)]) {
                const QRgb pixel =
                    shown.pixel(kFirstCell + kCellPitch * column + x, kFirstCell + kCellPitch * row + y);
                sum += Luminance(ToLinear(pixel & 0xFFFFFF));
                ++count;
            }
    return sum / count;
}

TEST(BackgroundArt, EveryItemOfEverySetStandsOutOnEveryPicture) {
    std::vector<std::pair<std::string, FaceFigures>> items;
    for (const std::string& set : kSets)
        for (int kind = 1; kind <= kKinds; ++kind)
            items.emplace_back(set + std::to_string(kind),
                               MeasureFace(ReadFace(set, kind, 'a', kResolutions[0])));
    for (int number = 1; number <= kPictures; ++number) {
        const QImage shown = ShownPicture(number);
        ASSERT_FALSE(shown.isNull()) << number;
        double weakest = 1e9;
        std::string weakestItem;
        for (const auto& [name, item] : items) {
            const double body = Luminance(item.bodyColour);
            for (int row = 0; row < 8; ++row)
                for (int column = 0; column < 8; ++column) {
                    // The item shows by its outline on light ground, by its body on dark.
                    const double under = LuminanceUnder(shown, item, row, column);
                    const double contrast = std::max(ContrastRatio(body, under),
                                                     ContrastRatio(item.edgeLuminance, under));
                    if (contrast < weakest) {
                        weakest = contrast;
                        weakestItem = name;
                    }
                }
        }
        std::printf("picture %02d: weakest item %s at %.2f:1\n", number, weakestItem.c_str(),
                    weakest);
        EXPECT_GE(weakest, 3.0) << "picture " << number << ", " << weakestItem;
    }
}

struct PictureTone {
    double luminance;
    Lab colour;
};

PictureTone ToneOf(const QImage& shown) {
    LinearRgb sum;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const LinearRgb c = ToLinear(shown.pixel(x, y) & 0xFFFFFF);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
        }
    const double n = static_cast<double>(shown.width()) * shown.height();
    const LinearRgb mean{sum.r / n, sum.g / n, sum.b / n};
    return {Luminance(mean), ToLab(mean)};
}

// Mid-tone: a mean luminance of a tenth or more; warm: a red to yellow hue with some colour.
bool MidToneOrWarm(const PictureTone& tone) {
    const double hue = std::atan2(tone.colour.b, tone.colour.a) * 180.0 / std::numbers::pi;
    const double chroma = std::hypot(tone.colour.a, tone.colour.b);
    return tone.luminance >= 0.1 || (hue >= 15.0 && hue <= 100.0 && chroma >= 6.0);
}

TEST(BackgroundArt, PicturesDifferInHueAndBrightness) {
    std::vector<PictureTone> tones;
    int midToneOrWarm = 0;
    for (int number = 1; number <= kPictures; ++number) {
        const QImage shown = ShownPicture(number);
        ASSERT_FALSE(shown.isNull()) << number;
        tones.push_back(ToneOf(shown));
        const PictureTone& tone = tones.back();
        midToneOrWarm += MidToneOrWarm(tone);
        std::printf("picture %02d: mean luminance %.3f, L %.0f a %.0f b %.0f%s\n", number,
                    tone.luminance, tone.colour.L, tone.colour.a, tone.colour.b,
                    MidToneOrWarm(tone) ? " (mid-tone or warm)" : "");
    }
    EXPECT_GE(midToneOrWarm, 3);
    for (std::size_t a = 0; a < tones.size(); ++a)
        for (std::size_t b = a + 1; b < tones.size(); ++b)
            EXPECT_GE(Ciede2000(tones[a].colour, tones[b].colour), 6.0)
                << "pictures " << a + 1 << " and " << b + 1 << " look alike";
}

// JPEG's 8 by 8 blocks show as steps on smooth gradients: compare the change
// across block borders with the change inside blocks, in grey levels.
TEST(BackgroundArt, NoBlockEdgesShowOnGradients) {
    for (int number = 1; number <= kPictures; ++number) {
        const QImage picture =
            QImage(QString::fromStdString(NumberedResource(number, "jpg")), "JPG")
                .convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(picture.isNull()) << number;
        double across = 0.0, inside = 0.0;
        long acrossCount = 0, insideCount = 0;
        for (int y = 1; y < picture.height(); ++y)
            for (int x = 1; x < picture.width(); ++x) {
                const uchar* line = picture.constScanLine(y);
                const uchar* above = picture.constScanLine(y - 1);
                const double step = std::abs(line[x] - line[x - 1]) + std::abs(line[x] - above[x]);
                if (x % 8 == 0 || y % 8 == 0) {
                    across += step;
                    ++acrossCount;
                } else {
                    inside += step;
                    ++insideCount;
                }
            }
        const double excess = across / acrossCount - inside / insideCount;
        std::printf("picture %02d: steps at block borders exceed those inside by %.2f levels\n",
                    number, excess);
        EXPECT_LE(excess, 0.5) << "picture " << number;
    }
}

} // namespace
} // namespace zandrel::test
