/*
 * Turns a QImage into the bytes of an uncompressed 24-bit Windows bitmap and stores them on disk.
 * The encoder builds the whole file in memory, headers first and pixel rows after them, and the
 * writer hands that buffer to WriteFileAtomically in one call.
 */
#include "resources/BmpWriter.h"

#include "fileio/FileIO.h"

namespace zandrel::resgen {

namespace {

// Puts the low byte first whatever the machine's own byte order: 2814 in four bytes becomes FE 0A
// 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

std::vector<std::uint8_t> EncodeBmp24(const QImage& image) {
    constexpr std::uint32_t kHeaderSize = 14 + 40;
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    // A row must fill a multiple of four bytes, so the division rounds up: 30 pixels need 90 bytes
    // and get 92, which makes 30 rows 2760 bytes and the file 2814.
    const std::uint32_t rowSize = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowSize * height;

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + pixelBytes);
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, kHeaderSize + pixelBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, kHeaderSize, 4);
    // BITMAPINFOHEADER: positive height means rows run bottom-up.
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, width, 4);
    PutLittleEndian(out, height, 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 24, 2);
    PutLittleEndian(out, 0, 4); // BI_RGB
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, 2835, 4); // 72 dpi
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);

    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.push_back(static_cast<std::uint8_t>(qBlue(pixel)));
            out.push_back(static_cast<std::uint8_t>(qGreen(pixel)));
            out.push_back(static_cast<std::uint8_t>(qRed(pixel)));
        }
        // Zeros fill the row up to rowSize, two of them at a width of 30; without them the rows
        // that follow would be read shifted.
        for (std::uint32_t pad = width * 3; pad < rowSize; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

void WriteBmp24(const QImage& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodeBmp24(image);
    WriteFileAtomically(path, bytes.data(), bytes.size());
}

} // namespace zandrel::resgen
