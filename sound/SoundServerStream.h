#pragma once
// The game's mix played straight to the desktop's sound server: the server
// asks for sound on the client library's own thread, which mixes small
// blocks right into the server's memory.
//
// What is queued at the server decides both how late an effect is heard and
// how long a late thread may be kept waiting before the sound drops out.
// SDL's own output to the server queues one whole callback block and mixes
// the next only when that has gone, so an effect waits for up to a block
// and then for the whole queue: with 46 ms blocks, 63 ms at the median
// until the server's sink takes it. Here 40 ms are queued, the server's own
// buffer included, and topped up every 6 ms, so an effect is mixed within
// 6 ms of its event and the sink takes it about 25 ms after the event
// (bench/sound/effect_latency.sh). Blocks of 3 ms halved the sink's
// margin for a late block and dropped out more often.

#include "sound/AudioMixer.h"
#include "sound/SoundServerLibrary.h"

#include <atomic>
#include <memory>

namespace zandrel::sound {

class SoundServerStream {
public:
    static constexpr int kBlockFrames = 256;
    static constexpr int kQueueFrames = AudioMixer::kSampleRate * 40 / 1000; // 40 ms

    // Connects to the sound server the desktop names and starts playing
    // `mixer`; nullptr when no server answers or the library is missing.
    static std::unique_ptr<SoundServerStream> Open(AudioMixer& mixer);
    // Plays what is queued to its end (at most the queue), then disconnects.
    ~SoundServerStream();
    // True once the server has gone away or refused the stream: nothing is
    // mixed any more, so an effect sounding would never end.
    bool Lost() const { return lost_; }
    SoundServerStream(const SoundServerStream&) = delete;
    SoundServerStream& operator=(const SoundServerStream&) = delete;

private:
    SoundServerStream(const SoundServerLibrary& library, AudioMixer& mixer);
    bool Connect();
    void PlayQueueToItsEnd();

    // On the library's thread.
    static void WakeWaiter(void* self);
    static void WatchContext(pa_context* context, void* self);
    static void WatchStream(pa_stream* stream, void* self);
    static void WriteMix(pa_stream* stream, std::size_t bytes, void* self);

    const SoundServerLibrary& pulse_;
    AudioMixer& mixer_;
    pa_threaded_mainloop* loop_ = nullptr;
    bool looping_ = false;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool draining_ = false;      // under the loop's lock: no more sound is mixed
    bool priorityRaised_ = false; // the library's thread only
    std::atomic<bool> lost_ = false;
};

} // namespace zandrel::sound
