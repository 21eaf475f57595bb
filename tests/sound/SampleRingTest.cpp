#include "sound/SampleRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace zandrel::sound {
namespace {

// Frames numbered from `first` on: the left sample is the number, the right
// its negative, so a frame out of place or a channel swapped shows.
std::vector<float> Numbered(std::size_t first, std::size_t count) {
    std::vector<float> frames;
    for (std::size_t i = first; i < first + count; ++i) {
        frames.push_back(float(i));
        frames.push_back(-float(i));
    }
    return frames;
}

TEST(SampleRingTest, FramesComeOutInOrderAcrossTheWrap) {
    struct Step {
        const char* name;
        std::size_t write;
        std::size_t read;
    };
    SampleRing ring(8);
    std::size_t written = 0;
    std::size_t read = 0;
    for (const Step& step : {Step{"part of the ring", 5, 3}, Step{"across the end", 6, 4},
                             Step{"the ring full", 4, 8}, Step{"more read than ready", 1, 3}}) {
        ASSERT_GE(ring.Space(), step.write) << step.name;
        ring.Write(Numbered(written, step.write).data(), step.write);
        written += step.write;
        std::vector<float> out(2 * step.read, 99.0f);
        const std::size_t got = ring.Read(out.data(), step.read);
        EXPECT_EQ(got, std::min(step.read, written - read)) << step.name;
        out.resize(2 * got);
        EXPECT_EQ(out, Numbered(read, got)) << step.name;
        read += got;
        EXPECT_EQ(ring.Ready(), written - read) << step.name;
        EXPECT_EQ(ring.Space(), ring.Capacity() - ring.Ready()) << step.name;
    }
}

TEST(SampleRingTest, SkippingDropsOnlyWhatWasWrittenBefore) {
    SampleRing ring(8);
    ring.Write(Numbered(0, 6).data(), 6);
    const std::uint64_t mark = ring.Written();
    ring.Write(Numbered(6, 2).data(), 2);
    ring.SkipTo(mark);
    EXPECT_EQ(ring.Ready(), 2u);
    ring.SkipTo(mark - 3); // a mark already passed changes nothing
    std::vector<float> out(4);
    ASSERT_EQ(ring.Read(out.data(), 2), 2u);
    EXPECT_EQ(out, Numbered(6, 2));
}

// One thread writes, another reads at its own pace: every frame arrives once,
// in order. Run under the thread sanitizer, this also checks the ordering of
// the positions against the samples.
TEST(SampleRingTest, AWriterAndAReaderOnTwoThreadsLoseNothing) {
    constexpr std::size_t kFrames = 200000;
    SampleRing ring(1024);
    std::thread writer([&ring] {
        for (std::size_t next = 0; next < kFrames;) {
            const std::size_t count = std::min<std::size_t>({ring.Space(), 300, kFrames - next});
            if (count == 0) {
                std::this_thread::yield();
                continue;
            }
            ring.Write(Numbered(next, count).data(), count);
            next += count;
        }
    });
    std::vector<float> out(2 * 257);
    std::size_t next = 0;
    bool inOrder = true;
    while (next < kFrames && inOrder) {
        const std::size_t got = ring.Read(out.data(), 257);
        for (std::size_t i = 0; i < got; ++i)
            inOrder = inOrder && out[2 * i] == float(next + i) && out[2 * i + 1] == -float(next + i);
        next += got;
        if (got == 0)
            std::this_thread::yield();
    }
    writer.join();
    EXPECT_TRUE(inOrder) << "near frame " << next;
    EXPECT_EQ(next, kFrames);
}

} // namespace
} // namespace zandrel::sound
