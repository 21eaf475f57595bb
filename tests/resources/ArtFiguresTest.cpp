// The look of the face sets and background pictures in figures, computed from
// the generated files and printed for review: item size and weight, colour
// distances under simulated colour-vision deficiencies, glyph contrast, the
// selected and marked looks against the plain one, each item's contrast on
// every picture, and how the pictures differ from each other.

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

// The 30 by 30 faces, and the 60 by 60 and 90 by 90 ones the board uses on
// denser screens.
struct Resolution {
    int side;
    const char* suffix;
};
constexpr Resolution kResolutions[] = {{30, ""}, {60, "@2x"}, {90, "@3x"}};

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

// The board's cells are 30 pixels on a 40 pixel pitch; the faces keep their
// bottom-left pixel for the key colour and a pixel of air on each side. Every
// kind spans the full 28 pixels, so a round kind covers up to two fifths more
// than a pointed one; beyond that one kind would look heavier than the rest.
TEST_P(FaceArtTest, ItemsFillTheirCellAndWeighAlike) {
    std::printf("%s: kind across covered\n", Title().c_str());
    int lightest = 1 << 30, heaviest = 0, narrowest = 1 << 30;
    for (int kind = 1; kind <= kKinds; ++kind) {
        const FaceFigures item = MeasureFace(Face(kind, 'a'));
        std::printf("  %d %3d %5d\n", kind, item.across, item.covered);
        lightest = std::min(lightest, item.covered);
        heaviest = std::max(heaviest, item.covered);
        narrowest = std::min(narrowest, item.across);
        EXPECT_GE(item.across, std::lround(28 * Scale())) << "kind " << kind;
        EXPECT_LE(item.across, std::lround(28 * Scale())) << "kind " << kind;
    }
    const double spread = static_cast<double>(heaviest) / lightest;
    std::printf("  width share of the 40 px pitch (narrowest kind) %.2f\n",
                narrowest / (40.0 * Scale()));
    std::printf("  weight spread (heaviest / lightest) %.2f\n", spread);
    EXPECT_LE(spread, 1.4);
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

// Selecting an item must not shrink it: the selection shows as a mark along
// its outline, on average at least one and a half pixels wide all round (a
// wider band would hide the colour of the thin kinds at 1x).
TEST_P(FaceArtTest, SelectedItemsKeepTheirSize) {
    double smallestSelected = 1e9, faintestMark = 1e9;
    for (int kind = 1; kind <= kKinds; ++kind) {
        const Bitmap plainFace = Face(kind, 'a');
        const Bitmap selectedFace = Face(kind, 'b');
        const FaceFigures plain = MeasureFace(plainFace);
        const double selectedSize = static_cast<double>(ItemAcross(selectedFace)) / plain.across;
        const double mark =
            static_cast<double>(SelectionMark(plainFace, selectedFace)) / OutlinePixels(plain);
        smallestSelected = std::min(smallestSelected, selectedSize);
        faintestMark = std::min(faintestMark, mark);
        EXPECT_GE(selectedSize, 1.0) << "kind " << kind;
        EXPECT_GE(mark, 1.5) << "kind " << kind;
    }
    std::printf("%s: selected / plain item size %.2f, selection mark %.1f outline widths\n",
                Title().c_str(), smallestSelected, faintestMark);
}

// Every listed set at every resolution the generator writes.
std::vector<FaceCase> EveryResolutionOf(std::initializer_list<const char*> sets) {
    std::vector<FaceCase> cases;
    for (const Resolution& resolution : kResolutions)
        for (const char* set : sets)
            cases.push_back({set, resolution});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sets, FaceArtTest,
                         testing::ValuesIn(EveryResolutionOf({"Fancy", "Letter", "Number", "Shape"})),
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
                         testing::ValuesIn(EveryResolutionOf({"Letter", "Number"})), CaseName);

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
                    // The item shows by its dark outline on light ground, by its
                    // body or a light rim on dark.
                    const double under = LuminanceUnder(shown, item, row, column);
                    double contrast = ContrastRatio(body, under);
                    for (double ring : item.ringLuminance)
                        contrast = std::max(contrast, ContrastRatio(ring, under));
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
        std::printf("picture %02d: mean luminance %.4f, L %.0f a %.0f b %.0f%s\n", number,
                    tone.luminance, tone.colour.L, tone.colour.a, tone.colour.b,
                    MidToneOrWarm(tone) ? " (mid-tone or warm)" : "");
        // Even the deep pictures show what they are at normal viewing.
        EXPECT_GE(tone.luminance, 0.01) << "picture " << number;
    }
    EXPECT_GE(midToneOrWarm, 3);
    for (std::size_t a = 0; a < tones.size(); ++a)
        for (std::size_t b = a + 1; b < tones.size(); ++b)
            EXPECT_GE(Ciede2000(tones[a].colour, tones[b].colour), 6.0)
                << "pictures " << a + 1 << " and " << b + 1 << " look alike";
}

// The brightness of a picture at 32 by 32, mean removed and scaled to unit
// length: its composition, whatever its colours and overall tone.
std::vector<double> Composition(const QImage& shown) {
    const QImage small =
        shown.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<double> levels;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            levels.push_back(Luminance(ToLinear(small.pixel(x, y) & 0xFFFFFF)));
    double mean = 0.0;
    for (double level : levels)
        mean += level / static_cast<double>(levels.size());
    double length = 0.0;
    for (double& level : levels) {
        level -= mean;
        length += level * level;
    }
    length = std::sqrt(length);
    for (double& level : levels)
        level = length > 0.0 ? level / length : 0.0;
    return levels;
}

// Two pictures of one composition in other colours look like one picture to a
// player: the correlation of their compositions stays at 0.8 or below.
TEST(BackgroundArt, PicturesDifferInComposition) {
    std::vector<std::vector<double>> compositions;
    for (int number = 1; number <= kPictures; ++number) {
        const QImage shown = ShownPicture(number);
        ASSERT_FALSE(shown.isNull()) << number;
        compositions.push_back(Composition(shown));
    }
    double closest = -1.0;
    std::size_t closestA = 0, closestB = 0;
    for (std::size_t a = 0; a < compositions.size(); ++a)
        for (std::size_t b = a + 1; b < compositions.size(); ++b) {
            double correlation = 0.0;
            for (std::size_t i = 0; i < compositions[a].size(); ++i)
                correlation += compositions[a][i] * compositions[b][i];
            if (correlation > 0.5)
                std::printf("pictures %02zu and %02zu: composition correlation %.2f\n", a + 1,
                            b + 1, correlation);
            if (correlation > closest) {
                closest = correlation;
                closestA = a + 1;
                closestB = b + 1;
            }
            EXPECT_LE(correlation, 0.8) << "pictures " << a + 1 << " and " << b + 1;
        }
    std::printf("most alike: pictures %02zu and %02zu, composition correlation %.2f\n", closestA,
                closestB, closest);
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
