#pragma once
// The music rendered ahead of the sound device, on a thread of its own: the
// synthesiser may take milliseconds for a block and a busy desktop may keep
// a thread waiting, so the device's callback only takes what is ready and a
// late renderer costs nothing as long as the lead lasts.
//
// The lead is 136 to 186 ms: the renderer tops the ring up every 25 ms in
// blocks of 1,024 frames. Whatever changes the music at once (a piece cut
// off, a new one started) drops the lead, so it is heard with the next
// callback rather than after the music already rendered.

#include "sound/SampleRing.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zandrel::sound {

// What plays the music; rendered on the renderer's thread.
class MusicSource {
public:
    // Writes `frames` frames of interleaved stereo into `out`, already
    // silent, in full scale -1..1.
    virtual void RenderMusic(float* out, int frames) = 0;

protected:
    ~MusicSource() = default;
};

class MusicAhead {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBlockFrames = 1024;
    static constexpr int kRingFrames = 8 * kBlockFrames;
    static constexpr auto kTopUpInterval = std::chrono::milliseconds(25);
    // While the lead is short (the music just changed) the renderer looks
    // more often whether the device took the dropped frames out of its way.
    static constexpr auto kCatchUpInterval = std::chrono::milliseconds(5);

    MusicAhead();
    ~MusicAhead();
    MusicAhead(const MusicAhead&) = delete;
    MusicAhead& operator=(const MusicAhead&) = delete;

    // The music's source, or nullptr for silence; once this returns, the
    // previous source is no longer called and what it rendered is dropped.
    void SetSource(MusicSource* source);
    // Drops what was rendered ahead, so a change in the music is heard at once.
    void DropLead();

    // Starts rendering ahead; until then, and after Stop, Take gives silence.
    void Start();
    // Stops rendering and drops the lead; the source is called no more.
    void Stop();

    // The audio thread's side, never waiting: `frames` frames of interleaved
    // stereo, silent where the renderer has not got so far.
    void Take(float* out, int frames);
    // How much music is rendered and waiting to be taken.
    std::chrono::milliseconds Lead() const;

private:
    void Render();
    void DropLeadLocked();
    std::size_t LeadFrames() const;

    SampleRing ring_{kRingFrames};
    std::atomic<std::uint64_t> dropBefore_ = 0; // the reader skips what was written before
    mutable std::mutex lock_;                   // the source and the renderer's state
    std::condition_variable wake_;
    MusicSource* source_ = nullptr;
    bool rendering_ = false;
    bool topUpNow_ = false;
    std::thread renderer_;
};

} // namespace zandrel::sound
