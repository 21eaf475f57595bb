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
// until the server's sink takes it. Here the queue is the whole way to the
// speaker, the server's own buffer included, topped up in blocks of 6 ms.
// Blocks of 3 ms halved PulseAudio's sink margin for a late block and
// dropped out more often.
//
// The two servers split the queue differently (bench/sound/effect_latency.sh
// gives the figures). PulseAudio keeps about half of it in its sink and
// asks for every block: with 40 ms an effect reaches the sink about 25 ms
// after its event. PipeWire's PulseAudio service keeps about three quarters
// in a buffer of its own, asks for sound in two cycles of its graph at a
// time, and rounds the rest up to whole cycles: 40 ms gave 32 ms, 25 ms
// gives 21 ms, and anything from 20 to 28 ms gives the same, so 25 ms keeps
// the most margin for a late block at that delay. The server says which it
// is when the game connects.
//
// A server can stall (a stopped or hung process) or vanish: connecting
// gives up after kConnectDeadline, letting go drains for at most the queue
// and kDrainMargin, and nothing else here waits for the server.

#include "sound/AudioMixer.h"
#include "sound/AudioOutput.h"
#include "sound/SoundServerLibrary.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace zandrel::sound {

class SoundServerStream : public AudioOutput {
public:
    static constexpr int kBlockFrames = 256;
    static constexpr int kPulseAudioQueueFrames = AudioMixer::kSampleRate * 40 / 1000; // 40 ms
    static constexpr int kPipeWireQueueFrames = AudioMixer::kSampleRate * 25 / 1000;   // 25 ms
    static constexpr auto kConnectDeadline = std::chrono::milliseconds(2000);
    static constexpr auto kDrainMargin = std::chrono::milliseconds(100);

    // How an opening went.
    enum class Outcome {
        Playing,
        NoServer,   // none listens where the desktop names it, or no client library
        NoAnswer,   // one listens but did not take the stream in time, or refused it
    };
    struct Opened {
        std::unique_ptr<SoundServerStream> stream; // set when Playing
        Outcome outcome;
    };

    // Connects to the sound server the desktop names and starts playing
    // `mixer`, giving up after kConnectDeadline or as soon as `abandon` is
    // set. `lost` is called, on the client library's thread, when the server
    // goes away or refuses the stream later.
    static Opened Open(AudioMixer& mixer, std::function<void()> lost, const std::atomic<bool>& abandon);
    // Plays what is queued to its end (at most the queue and kDrainMargin),
    // then disconnects.
    ~SoundServerStream() override;
    // True once the server has gone away or refused the stream: nothing is
    // mixed any more, so an effect sounding would never end.
    bool Lost() const override { return lost_; }

private:
    SoundServerStream(const SoundServerLibrary& library, AudioMixer& mixer, std::function<void()> lost);
    Outcome Connect(const std::atomic<bool>& abandon);
    // With the loop's lock held: lets the library's thread run until `done`
    // or the deadline; false at the deadline.
    template <typename Done>
    bool WaitFor(Done done, std::chrono::steady_clock::time_point deadline,
                 const std::atomic<bool>* abandon = nullptr);
    bool AnsweredByPipeWire(std::chrono::steady_clock::time_point deadline, const std::atomic<bool>& abandon);
    void PlayQueueToItsEnd();
    void MarkLost();

    // On the library's thread.
    static void WatchContext(pa_context* context, void* self);
    static void WatchStream(pa_stream* stream, void* self);
    static void WriteMix(pa_stream* stream, std::size_t bytes, void* self);

    const SoundServerLibrary& pulse_;
    AudioMixer& mixer_;
    pa_threaded_mainloop* loop_ = nullptr;
    bool looping_ = false;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    int queueFrames_ = kPulseAudioQueueFrames; // set once the server has said which it is
    bool draining_ = false;      // under the loop's lock: no more sound is mixed
    bool priorityRaised_ = false; // the library's thread only
    std::atomic<bool> lost_ = false;
    std::atomic<std::chrono::steady_clock::time_point> lastRequest_{}; // the server's last ask for sound
    std::function<void()> reportLost_;
};

} // namespace zandrel::sound
