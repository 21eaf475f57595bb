// The JPEG decoder on any bytes: a picture or a std::runtime_error with the
// library's message, never a crash, an exit or a wild allocation.

#include "tests/fuzz/FuzzSupport.h"
#include "platform/JpegImage.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QImage picture;
    try {
        picture = zandrel::platform::DecodeJpeg(bytes);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        zandrel::fuzz::Broken("a decoded picture without pixels");
    // Every row is there to be drawn.
    volatile int sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        sum = sum + picture.constScanLine(y)[picture.bytesPerLine() - 1];
    return 0;
}
