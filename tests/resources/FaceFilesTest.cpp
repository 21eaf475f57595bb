// The face sets: every file the game loads, in the bitmap format it reads,
// and drawn so that colour-key transparency leaves clean edges.

#include "tests/resources/ResourceFolder.h"
#include "tests/resources/ResourceReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>

namespace zandrel::test {
namespace {

// Each test builds file names from the set name it gets as parameter, reads the bitmaps and
// compares their pixels with this key colour. The checks of format, key colour and edges walk the
// whole list from FaceFiles, at all three sizes. The checks for holes, states and kinds build
// their own names and read only the 30 by 30 files. Every test reads its files afresh, so none
// depends on another having run.
constexpr std::uint32_t kMagenta = 0xFF00FF;

struct FaceFile {
    std::string name;
    int side;
};

// The 25 faces of a set at 30 by 30, then the same at 60 by 60 ("@2x") and
// at 90 by 90 ("@3x").
std::vector<FaceFile> FaceFiles(const std::string& set) {
    // One empty cell plus 3 states of 8 kinds makes 25 names a size, 75 in all. The side travels
    // with the name so that a test can check the bitmap against it.
    std::vector<FaceFile> files;
    for (const auto& [suffix, side] : {std::pair<std::string, int>{"", 30}, {"@2x", 60}, {"@3x", 90}}) {
        files.push_back({set + "0" + suffix + ".bmp", side});
        for (char state : {'a', 'b', 'c'}) {
            for (int kind = 1; kind <= 8; ++kind) {
                files.push_back({set + std::to_string(kind) + state + suffix + ".bmp", side});
            }
        }
    }
    return files;
}

// Weights the stored channel values as they are, without converting them to linear light. The
// weights add up to 1, so the result runs from 0 for black to 1 for white; the grey 0x808080 gives
// 128 / 255, about 0.50.
double Luminance(std::uint32_t rgb) {
    return (0.2126 * (rgb >> 16 & 0xFF) + 0.7152 * (rgb >> 8 & 0xFF) + 0.0722 * (rgb & 0xFF)) /
           255.0;
}

class FaceSetTest : public testing::TestWithParam<std::string> {};

TEST_P(FaceSetTest, EveryFileIsASquareTwentyFourBitBitmapOfItsSize) {
    for (const auto& [name, side] : FaceFiles(GetParam())) {
        SCOPED_TRACE(name);
        const Bitmap face = ReadBitmap(ResourceFile(name));
        EXPECT_EQ(face.width, side);
        EXPECT_EQ(face.height, side);
        EXPECT_EQ(face.bitsPerPixel, 24);
        // Compression 0 in a bitmap header means plain, uncompressed pixels.
        EXPECT_EQ(face.compression, 0u);
    }
}

TEST_P(FaceSetTest, TheKeyColourIsMagentaAndNoItemColourComesCloseToIt) {
    for (const auto& [name, side] : FaceFiles(GetParam())) {
        SCOPED_TRACE(name);
        const Bitmap face = ReadBitmap(ResourceFile(name));
        // The size must be right before At is used with coordinates derived from side; a mismatch
        // ends the test for this set, leaving its later files unchecked.
        ASSERT_EQ(face.pixels.size(), static_cast<std::size_t>(side * side));
        EXPECT_EQ(face.At(0, side - 1), kMagenta);
        for (std::uint32_t pixel : face.pixels) {
            if (pixel != kMagenta) {
                const int red = pixel >> 16 & 0xFF;
                const int green = pixel >> 8 & 0xFF;
                const int blue = pixel & 0xFF;
                // All three limits must be crossed at once: 0xC900C9 fails, while 0xC800C8 passes
                // because 200 is not above 200.
                EXPECT_FALSE(red > 200 && blue > 200 && green < 80)
                    << "a near-key pixel " << std::hex << pixel;
            }
        }
    }
}

// Plain items and items marked for removal are solid figures: the key colour
// may only surround them. (The empty cell and the selection frame are rings
// that show the background inside, by design.)
TEST_P(FaceSetTest, NoKeyColouredHoleInsideAnItem) {
    const std::string set = GetParam();
    for (int kind = 1; kind <= 8; ++kind) {
        for (char state : {'a', 'c'}) {
            const std::string name = set + std::to_string(kind) + state + ".bmp";
            SCOPED_TRACE(name);
            const Bitmap face = ReadBitmap(ResourceFile(name));
            ASSERT_EQ(face.pixels.size(), 900u);
            // Flood the key colour in from the border; a key pixel it cannot
            // reach is a hole punched into the item.
            std::vector<bool> reached(900, false);
            std::deque<std::pair<int, int>> open;
            for (int i = 0; i < 30; ++i) {
                // The corners are queued twice, which is harmless because the reached flag drops
                // repeats.
                open.insert(open.end(), {{i, 0}, {i, 29}, {0, i}, {29, i}});
            }
            while (!open.empty()) {
                // The pair is copied, so x and y stay valid after pop_front removes the element.
                const auto [x, y] = open.front();
                open.pop_front();
                // The range tests must stay first: they stop the index and At from being evaluated
                // for neighbours outside the face.
                if (x < 0 || y < 0 || x >= 30 || y >= 30 || reached[y * 30 + x] ||
                    face.At(x, y) != kMagenta) {
                    continue;
                }
                reached[y * 30 + x] = true;
                // Only the four side neighbours are followed, so a key pixel joined to the outside
                // just by a corner still counts as a hole.
                open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
            }
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 30; ++x) {
                    EXPECT_TRUE(face.At(x, y) != kMagenta || reached[y * 30 + x])
                        << "key colour inside the item at " << x << "," << y;
                }
            }
        }
    }
}

TEST_P(FaceSetTest, ItemEdgesAgainstTheKeyAreDarkSoNoHaloShows) {
    for (const auto& [name, side] : FaceFiles(GetParam())) {
        SCOPED_TRACE(name);
        const Bitmap face = ReadBitmap(ResourceFile(name));
        ASSERT_EQ(face.pixels.size(), static_cast<std::size_t>(side * side));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const std::uint32_t pixel = face.At(x, y);
                if (pixel == kMagenta) {
                    continue;
                }
                // The position tests keep At inside the bitmap; the face's own border does not
                // count as an edge.
                const bool edge = (x > 0 && face.At(x - 1, y) == kMagenta) ||
                                  (x < side - 1 && face.At(x + 1, y) == kMagenta) ||
                                  (y > 0 && face.At(x, y - 1) == kMagenta) ||
                                  (y < side - 1 && face.At(x, y + 1) == kMagenta);
                if (edge) {
                    // For greys the limit falls between 114 (0.447, passes) and 115 (0.451,
                    // fails).
                    EXPECT_LT(Luminance(pixel), 0.45) << "bright edge pixel at " << x << "," << y;
                }
            }
        }
    }
}

TEST_P(FaceSetTest, EveryKindIsDrawnAndItsThreeStatesDiffer) {
    const std::string set = GetParam();
    for (int kind = 1; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        // The stem is completed with state and extension after ResourceFile returns, so the name
        // passed in is not itself a file.
        const std::string stem = ResourceFile(set + std::to_string(kind));
        const Bitmap plain = ReadBitmap(stem + "a.bmp");
        const Bitmap selected = ReadBitmap(stem + "b.bmp");
        const Bitmap marked = ReadBitmap(stem + "c.bmp");
        const auto covered = std::count_if(plain.pixels.begin(), plain.pixels.end(),
                                           [](std::uint32_t p) { return p != kMagenta; });
        EXPECT_GT(covered, 250) << "the item is too small to see";
        EXPECT_NE(plain.pixels, selected.pixels);
        EXPECT_NE(plain.pixels, marked.pixels);
        // All three pairs are needed, since two looks that differ from the plain one could still
        // equal each other.
        EXPECT_NE(selected.pixels, marked.pixels);
    }
}

TEST_P(FaceSetTest, TheEightKindsDifferFromEachOther) {
    const std::string set = GetParam();
    for (int a = 1; a <= 8; ++a) {
        // Starting at a + 1 compares each of the 28 pairs once; a single differing pixel is enough
        // to pass.
        for (int b = a + 1; b <= 8; ++b) {
            EXPECT_NE(ReadBitmap(ResourceFile(set + std::to_string(a) + "a.bmp")).pixels,
                      ReadBitmap(ResourceFile(set + std::to_string(b) + "a.bmp")).pixels)
                << a << " and " << b;
        }
    }
}

// The values are the file name prefixes; a new set needs all 75 files to pass.
INSTANTIATE_TEST_SUITE_P(FaceSets, FaceSetTest,
                         testing::Values("Fancy", "Letter", "Number", "Shape"));

} // namespace
} // namespace zandrel::test
