/*
 * Decodes JPEGs made by the fixtures and compares the colour at the centre of each block with the
 * expected one, within a tolerance. One parameterised suite covers the colour kinds and another
 * covers broken input, where the error text must match exactly. The remaining tests cover grey
 * output, a picture cut short and reading from disk. Since the pictures are built with kBlock and
 * sampled with kBlock, both sides have to use the same value.
 */
#include "platform/JpegImage.h"
#include "fileio/FileIO.h"
#include "tests/platform/JpegFixtures.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zandrel::platform {
namespace {

using test::JpegKind;
using test::JpegOfBlocks;

// JPEG codes 8 by 8 squares, and colour stored at half resolution makes units of 16 by 16 pixels.
// At this size no unit spans two blocks, so neighbouring colours do not mix.
constexpr int kBlock = 16;
constexpr int kTolerance = 10; // compression changes flat colours a little

// The colour at the centre of block `index` of the first row of blocks.
QColor BlockColour(const QImage& image, int index) {
    // Block 1 is sampled at x = 1 * 16 + 8 = 24 and y = 8.
    return image.pixelColor(index * kBlock + kBlock / 2, kBlock / 2);
}

// The channels are checked separately, and a failure in one does not stop the others from being
// reported.
void ExpectNear(const QColor& actual, const QColor& expected, const char* what) {
    EXPECT_NEAR(actual.red(), expected.red(), kTolerance) << what;
    EXPECT_NEAR(actual.green(), expected.green(), kTolerance) << what;
    EXPECT_NEAR(actual.blue(), expected.blue(), kTolerance) << what;
}

// Samples and expected colours are paired by index: block i must decode to expected[i].
struct ColourCase {
    const char* name;
    JpegKind kind;
    std::vector<std::vector<int>> samples; // one block each
    std::vector<QColor> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of the
// type. It makes failures show the case's name instead of raw bytes.
void PrintTo(const ColourCase& test, std::ostream* out) {
    *out << test.name;
}

class DecodedColours : public testing::TestWithParam<ColourCase> {};

TEST_P(DecodedColours, AreThePicturesOwn) {
    const ColourCase& test = GetParam();
    const QImage image = DecodeJpeg(JpegOfBlocks(test.kind, test.samples, kBlock));
    // A wrong size ends the test here, before pixels are read at positions that may lie outside
    // the image.
    ASSERT_EQ(image.size(), QSize(kBlock * int(test.samples.size()), kBlock));
    for (size_t i = 0; i < test.expected.size(); ++i)
        ExpectNear(BlockColour(image, int(i)), test.expected[i],
                   test.expected[i].name().toLatin1().constData());
}

// Ink values for cyan, magenta, yellow, half black, and paper.
const std::vector<std::vector<int>> kInks = {
    {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {0, 0, 0, 128}, {0, 0, 0, 0}};
// These are in the order of kInks. The half black ink of 128 leaves 255 - 128 = 127 in each
// channel.
const std::vector<QColor> kInkColours = {QColor(0, 255, 255), QColor(255, 0, 255),
                                         QColor(255, 255, 0), QColor(127, 127, 127),
                                         QColor(255, 255, 255)};

// Turns ink amounts into the inverted form that the Adobe kinds store: 255 becomes 0 and 128
// becomes 127. It works on its own copy, so kInks stays usable for the plain kind.
std::vector<std::vector<int>> Inverted(std::vector<std::vector<int>> inks) {
    for (auto& block : inks)
        for (int& ink : block)
            ink = 255 - ink;
    return inks;
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DecodedColours,
    testing::Values(ColourCase{"Rgb",
                               JpegKind::Rgb,
                               {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {250, 200, 40}},
                               {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                QColor(250, 200, 40)}},
                    ColourCase{"Grayscale",
                               JpegKind::Grayscale,
                               {{0}, {85}, {170}, {255}},
                               {QColor(0, 0, 0), QColor(85, 85, 85), QColor(170, 170, 170),
                                QColor(255, 255, 255)}},
                    ColourCase{"AdobeCmyk", JpegKind::AdobeCmyk, Inverted(kInks), kInkColours},
                    ColourCase{"PlainCmyk", JpegKind::PlainCmyk, kInks, kInkColours},
                    ColourCase{"AdobeYcck", JpegKind::AdobeYcck, Inverted(kInks), kInkColours}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeJpeg, GrayscaleStaysGrey) {
    const QImage image = DecodeJpeg(JpegOfBlocks(JpegKind::Grayscale, {{100}}, kBlock));
    EXPECT_TRUE(image.isGrayscale());
}

struct BrokenCase {
    const char* name;
    QByteArray bytes;
    const char* libraryMessage;
};

void PrintTo(const BrokenCase& test, std::ostream* out) {
    *out << test.name;
}

class BrokenPicture : public testing::TestWithParam<BrokenCase> {};

// A small picture whose frame header announces the given size.
QByteArray WithAnnouncedSize(int width, int height) {
    QByteArray bytes = JpegOfBlocks(JpegKind::Rgb, {{9, 9, 9}}, kBlock);
    // After the two marker bytes come two bytes of length and one of precision, which puts the
    // height at offsets 5 and 6 and the width at 7 and 8, high byte first. A width of 60000 is
    // 0xEA60, written as EA 60. The image data still belongs to the small picture.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

TEST_P(BrokenPicture, RaisesTheLibrarysMessageAndDecodingGoesOn) {
    try {
        DecodeJpeg(GetParam().bytes);
        // Reached when nothing was thrown; FAIL returns from the test, so the second decode is
        // then skipped.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), GetParam().libraryMessage);
    }
    // A good picture right after the failure shows that the error left nothing behind that
    // disturbs the next decode.
    const QImage next = DecodeJpeg(JpegOfBlocks(JpegKind::Rgb, {{0, 0, 255}}, kBlock));
    ExpectNear(BlockColour(next, 0), QColor(0, 0, 255), "the next picture");
}

// HeaderOnly keeps the two bytes of the start marker. In Garbage, 0x47 and 0x49 are the letters G
// and I. The oversized case announces 60000 * 50000 = 3,000,000,000 pixels.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPicture,
    testing::Values(BrokenCase{"Empty", QByteArray(), "Empty input file"},
                    BrokenCase{"Garbage", QByteArray("GIF89a, not a JPEG"),
                               "Not a JPEG file: starts with 0x47 0x49"},
                    BrokenCase{"HeaderOnly",
                               JpegOfBlocks(JpegKind::Rgb, {{1, 2, 3}}, kBlock).left(2),
                               "JPEG datastream contains no image"},
                    BrokenCase{"BillionsOfPixels", WithAnnouncedSize(60000, 50000),
                               "The picture is too large (60000 by 50000 pixels)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture cut off in its image data shows the rows it has; the library
// fills the rest with grey.
TEST(DecodeJpeg, TruncatedPictureKeepsItsTopAndTurnsGreyBelow) {
    constexpr int kRows = 16;
    const QByteArray whole =
        JpegOfBlocks(JpegKind::Rgb, {{200, 30, 30}, {30, 30, 200}}, kBlock, kRows);
    // FF DA opens the image data. Cutting halfway between it and the end keeps the headers and
    // tables whole and loses about half of the coded picture, which is 256 rows high.
    const qsizetype imageData = whole.indexOf("\xFF\xDA");
    ASSERT_GT(imageData, 0);
    const QImage image = DecodeJpeg(whole.left(imageData + (whole.size() - imageData) / 2));
    ASSERT_EQ(image.size(), QSize(2 * kBlock, kRows * kBlock));
    ExpectNear(BlockColour(image, 0), QColor(200, 30, 30), "top left");
    ExpectNear(BlockColour(image, 1), QColor(30, 30, 200), "top right");
    ExpectNear(image.pixelColor(0, image.height() - 1), QColor(128, 128, 128), "bottom");
}

TEST(DecodeJpegFile, ReadsTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("01.jpg");
    const QByteArray bytes = JpegOfBlocks(JpegKind::Rgb, {{0, 255, 0}}, kBlock);
    // The file is written with the project's own writer, and the temporary folder removes it when
    // the test ends.
    WriteFileAtomically(path.toStdString(), bytes.constData(), size_t(bytes.size()));
    ExpectNear(BlockColour(DecodeJpegFile(path), 0), QColor(0, 255, 0), "green");
}

TEST(DecodeJpegFile, MissingFileIsAFileError) {
    QTemporaryDir folder;
    EXPECT_THROW(DecodeJpegFile(folder.filePath("gone.jpg")), FileError);
}

} // namespace
} // namespace zandrel::platform
