/*
 * Times DecodeJpeg on a 640 by 480 colour gradient, which is encoded to JPEG in memory once, ahead
 * of the timed loop, so that only decoding counts.
 */
#include "platform/JpegImage.h"

#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

namespace zandrel::platform {
namespace {

// What a level start waits for to show its background picture.
void DecodeBackground(benchmark::State& state) {
    QImage picture(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Without a JPEG writer in Qt the buffer would hold no picture to decode, so the benchmark is
    // reported as skipped.
    if (!picture.save(&buffer, "JPG")) {
        state.SkipWithError("no JPEG writer");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeJpeg(jpeg));
}
BENCHMARK(DecodeBackground)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zandrel::platform
BENCHMARK_MAIN();
