/*
 * Tests the buffer that renders music ahead on its own thread while the test plays the device and
 * takes frames from it. The source numbers its frames, so a value taken shows when it was rendered
 * and whether any frame was lost or repeated. As rendering runs concurrently, the tests wait for a
 * condition with a deadline instead of counting on timing.
 */
#include "sound/MusicAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace zandrel::sound {
namespace {

using namespace std::chrono_literals;

// Numbers its frames (left and right alike) from its first call on, plus
// an offset the test may change, and remembers the thread it runs on.
class CountingMusic : public MusicSource {
public:
    void RenderMusic(float* out, int frames) override {
        thread_ = std::this_thread::get_id();
        for (int i = 0; i < frames; ++i)
            out[2 * i] = out[2 * i + 1] = float(next_ + i) + offset_;
        next_ += frames;
        ++calls_;
    }

    // Atomic because the test reads or changes these while the rendering thread is in RenderMusic;
    // next_ is touched only there.
    std::atomic<int> calls_ = 0;
    std::atomic<float> offset_ = 0.0f;
    std::atomic<std::thread::id> thread_;

private:
    long next_ = 0;
};

// The lead dropped leaves the ring when the device next takes.
void TakeOneFrame(MusicAhead& ahead) {
    float frame[2];
    ahead.Take(frame, 1);
}

// Polls every millisecond and gives up after ten seconds, so a stuck thread fails the test and
// does not hang it.
bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::vector<float> Take(MusicAhead& ahead, int frames) {
    // Filled with 99 so that samples Take leaves unwritten cannot pass for silence.
    std::vector<float> out(std::size_t(2 * frames), 99.0f);
    ahead.Take(out.data(), frames);
    return out;
}

constexpr auto kWantedLead = 100ms;

TEST(MusicAheadTest, RendersMoreThanAWantedLeadOnItsOwnThreadAndGivesItInOrder) {
    // Declared before the buffer and so destroyed after it: the source outlives the object that
    // calls it.
    CountingMusic music;
    MusicAhead ahead;
    ahead.SetSource(&music);
    ahead.Start();
    ASSERT_TRUE(WaitFor([&] { return ahead.Lead() >= kWantedLead; })) << ahead.Lead().count();
    EXPECT_NE(music.thread_.load(), std::this_thread::get_id());
    const std::vector<float> first = Take(ahead, 300);
    const std::vector<float> second = Take(ahead, 300);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(first[2 * i], float(i)) << i;
        ASSERT_EQ(first[2 * i + 1], float(i)) << i;
        ASSERT_EQ(second[2 * i], float(300 + i)) << i;
    }
}

TEST(MusicAheadTest, AChangeDropsTheLeadAndIsHeardWithTheNextTake) {
    CountingMusic music;
    MusicAhead ahead;
    ahead.SetSource(&music);
    ahead.Start();
    ASSERT_TRUE(WaitFor([&] { return ahead.Lead() >= kWantedLead; }));
    // Set before the drop; the other way round, the thread could refill the lead with frames
    // lacking the offset.
    music.offset_ = 1e6f;
    ahead.DropLead();
    EXPECT_LT(ahead.Lead(), kWantedLead);
    // The device keeps pulling meanwhile: silence until the new music is rendered.
    std::vector<float> heard;
    ASSERT_TRUE(WaitFor([&] {
        heard = Take(ahead, 64);
        return heard.front() != 0.0f;
    }));
    // Frames rendered earlier carry just their small numbers, far below a million, so one left
    // over would show here.
    EXPECT_GE(heard.front(), 1e6f) << "nothing rendered before the change is heard after it";
}

TEST(MusicAheadTest, WithoutASourceOrWhenStoppedItGivesSilenceAndCallsNothing) {
    CountingMusic music;
    MusicAhead ahead;
    ahead.SetSource(&music);
    EXPECT_EQ(Take(ahead, 64), std::vector<float>(128, 0.0f)) << "not started yet";
    EXPECT_EQ(music.calls_, 0);

    ahead.Start();
    ASSERT_TRUE(WaitFor([&] { return music.calls_ > 0; }));
    ahead.SetSource(nullptr);
    // Read right after the source is removed, so the test also demands that no call is still under
    // way when SetSource returns.
    const int callsThen = music.calls_;
    TakeOneFrame(ahead);
    // The lead fills up without a source too, with silence; reaching it shows that the thread went
    // on working and left the old source alone.
    ASSERT_TRUE(WaitFor([&] { return ahead.Lead() >= kWantedLead; }));
    EXPECT_EQ(music.calls_, callsThen) << "a source replaced is called no more";
    EXPECT_EQ(Take(ahead, 64), std::vector<float>(128, 0.0f));

    ahead.SetSource(&music);
    TakeOneFrame(ahead);
    ASSERT_TRUE(WaitFor([&] { return ahead.Lead() >= kWantedLead; }));
    ahead.Stop();
    const int callsAtStop = music.calls_;
    EXPECT_EQ(ahead.Lead(), 0ms);
    EXPECT_EQ(Take(ahead, 64), std::vector<float>(128, 0.0f)) << "stopped";
    // Two top-up intervals give a thread still running the time to betray itself by another call.
    std::this_thread::sleep_for(2 * MusicAhead::kTopUpInterval);
    EXPECT_EQ(music.calls_, callsAtStop);
}

} // namespace
} // namespace zandrel::sound
