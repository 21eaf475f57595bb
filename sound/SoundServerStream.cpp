#include "sound/SoundServerStream.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <thread>

namespace zandrel::sound {

namespace {

constexpr std::size_t kBytesPerFrame = AudioMixer::kChannels * sizeof(std::int16_t);
constexpr std::uint32_t kServerChooses = static_cast<std::uint32_t>(-1);
constexpr char kName[] = "Zandrel";
// How often a wait with a deadline looks whether it is over.
constexpr auto kWaitStep = std::chrono::milliseconds(2);

// A thread that feeds a sound device runs before ordinary work where the
// system lets it, as the sound server's own threads do: real-time at a low
// priority, or else at the server's nice level. An ordinary user is mostly
// refused both, and the thread plays at its normal priority.
void RaisePriority() {
    constexpr int kRealTimePriority = 5;
    constexpr int kSoundServerNice = -11;
    sched_param realTime{};
    realTime.sched_priority = kRealTimePriority;
    if (pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &realTime) != 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kSoundServerNice);
}

// Holds the client library's lock, so its thread runs no callback meanwhile.
class LoopLock {
public:
    LoopLock(const SoundServerLibrary& pulse, pa_threaded_mainloop* loop) : pulse_(pulse), loop_(loop) {
        pulse_.pa_threaded_mainloop_lock(loop_);
    }
    ~LoopLock() { pulse_.pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    const SoundServerLibrary& pulse_;
    pa_threaded_mainloop* loop_;
};

} // namespace

SoundServerStream::Opened SoundServerStream::Open(AudioMixer& mixer, std::function<void()> lost,
                                                   const std::atomic<bool>& abandon) {
    const SoundServerLibrary* library = LoadSoundServerLibrary();
    if (library == nullptr)
        return {nullptr, Outcome::NoServer};
    std::unique_ptr<SoundServerStream> stream(new SoundServerStream(*library, mixer, std::move(lost)));
    const Outcome outcome = stream->Connect(abandon);
    if (outcome != Outcome::Playing)
        return {nullptr, outcome};
    return {std::move(stream), outcome};
}

SoundServerStream::SoundServerStream(const SoundServerLibrary& library, AudioMixer& mixer,
                                     std::function<void()> lost)
    : pulse_(library), mixer_(mixer), reportLost_(std::move(lost)) {}

// The client library has no timed wait: the waiter lets go of the lock in
// small steps, so the library's thread runs its callbacks meanwhile.
template <typename Done>
bool SoundServerStream::WaitFor(Done done, std::chrono::steady_clock::time_point deadline,
                                const std::atomic<bool>* abandon) {
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline || (abandon != nullptr && *abandon))
            return false;
        pulse_.pa_threaded_mainloop_unlock(loop_);
        std::this_thread::sleep_for(kWaitStep);
        pulse_.pa_threaded_mainloop_lock(loop_);
    }
    return true;
}

SoundServerStream::Outcome SoundServerStream::Connect(const std::atomic<bool>& abandon) {
    const auto deadline = std::chrono::steady_clock::now() + kConnectDeadline;
    loop_ = pulse_.pa_threaded_mainloop_new();
    if (loop_ == nullptr)
        return Outcome::NoAnswer;
    context_ = pulse_.pa_context_new(pulse_.pa_threaded_mainloop_get_api(loop_), kName);
    if (context_ == nullptr)
        return Outcome::NoAnswer;
    pulse_.pa_context_set_state_callback(context_, &SoundServerStream::WatchContext, this);
    // The desktop starts its own server; the game never starts one for it.
    if (pulse_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return Outcome::NoServer;
    looping_ = pulse_.pa_threaded_mainloop_start(loop_) == 0;
    if (!looping_)
        return Outcome::NoAnswer;

    const LoopLock lock(pulse_, loop_);
    bool refused = false;
    const bool ready = WaitFor(
        [&] {
            const pa_context_state_t state = pulse_.pa_context_get_state(context_);
            refused = !PA_CONTEXT_IS_GOOD(state);
            return state == PA_CONTEXT_READY || refused;
        },
        deadline, &abandon);
    if (refused) // nobody listens: a refused or missing socket fails at once
        return Outcome::NoServer;
    if (!ready)
        return Outcome::NoAnswer;
    queueFrames_ = AnsweredByPipeWire(deadline, abandon) ? kPipeWireQueueFrames : kPulseAudioQueueFrames;
    const pa_sample_spec format{PA_SAMPLE_S16NE, AudioMixer::kSampleRate, AudioMixer::kChannels};
    stream_ = pulse_.pa_stream_new(context_, kName, &format, nullptr);
    if (stream_ == nullptr)
        return Outcome::NoAnswer;
    pulse_.pa_stream_set_state_callback(stream_, &SoundServerStream::WatchStream, this);
    pulse_.pa_stream_set_write_callback(stream_, &SoundServerStream::WriteMix, this);
    pa_buffer_attr queue{};
    queue.maxlength = kServerChooses;
    queue.tlength = queueFrames_ * kBytesPerFrame;
    queue.prebuf = kServerChooses; // after a dropout, the queue fills before it plays again
    queue.minreq = kBlockFrames * kBytesPerFrame;
    queue.fragsize = kServerChooses;
    // The queue above is the whole way to the speaker, the server's own
    // buffer included.
    if (pulse_.pa_stream_connect_playback(stream_, nullptr, &queue, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        return Outcome::NoAnswer;
    const bool playing = WaitFor(
        [&] {
            const pa_stream_state_t state = pulse_.pa_stream_get_state(stream_);
            return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
        },
        deadline, &abandon);
    return playing && pulse_.pa_stream_get_state(stream_) == PA_STREAM_READY ? Outcome::Playing
                                                                              : Outcome::NoAnswer;
}

// With the loop's lock held: asks the server its name, which PipeWire's
// PulseAudio service gives as "PulseAudio (on PipeWire x.y.z)".
bool SoundServerStream::AnsweredByPipeWire(std::chrono::steady_clock::time_point deadline,
                                           const std::atomic<bool>& abandon) {
    struct Answer {
        bool given = false;
        bool pipeWire = false;
    } answer;
    const auto readName = [](pa_context*, const pa_server_info* info, void* answerPointer) {
        auto& answer = *static_cast<Answer*>(answerPointer);
        answer.pipeWire = info != nullptr && info->server_name != nullptr &&
                          std::string_view(info->server_name).find("PipeWire") != std::string_view::npos;
        answer.given = true;
    };
    pa_operation* asking = pulse_.pa_context_get_server_info(context_, readName, &answer);
    if (asking == nullptr)
        return false;
    WaitFor([&] { return answer.given; }, deadline, &abandon);
    // Unanswered by the deadline, the question is withdrawn, so the library
    // never calls back into `answer`, which ends here; the opening gives up.
    if (!answer.given)
        pulse_.pa_operation_cancel(asking);
    pulse_.pa_operation_unref(asking);
    return answer.pipeWire;
}

SoundServerStream::~SoundServerStream() {
    if (looping_) {
        PlayQueueToItsEnd();
        pulse_.pa_threaded_mainloop_stop(loop_);
    }
    // The library's thread has ended: nothing else touches these now.
    if (stream_ != nullptr) {
        pulse_.pa_stream_disconnect(stream_);
        pulse_.pa_stream_unref(stream_);
    }
    if (context_ != nullptr) {
        pulse_.pa_context_disconnect(context_);
        pulse_.pa_context_unref(context_);
    }
    if (loop_ != nullptr)
        pulse_.pa_threaded_mainloop_free(loop_);
}

// The last effect's end is still queued when the game lets go of the sound:
// the server plays it, no more is mixed, and the wait ends when the queue
// runs empty, the server goes away, or the queue's time and a margin have
// passed (a stalled server plays nothing).
void SoundServerStream::PlayQueueToItsEnd() {
    const auto queued = std::chrono::milliseconds(queueFrames_ * 1000 / AudioMixer::kSampleRate);
    const auto deadline = std::chrono::steady_clock::now() + queued + kDrainMargin;
    const LoopLock lock(pulse_, loop_);
    draining_ = true;
    if (lost_ || stream_ == nullptr || pulse_.pa_stream_get_state(stream_) != PA_STREAM_READY)
        return;
    // A server that asked for nothing for longer than its queue lasts has
    // stalled: what it holds would not play within the bound either.
    const auto quiet = std::chrono::steady_clock::now() - lastRequest_.load();
    if (quiet > queued + kDrainMargin / 2)
        return;
    pa_operation* drain = pulse_.pa_stream_drain(stream_, nullptr, nullptr);
    if (drain == nullptr)
        return;
    WaitFor([&] { return lost_ || pulse_.pa_operation_get_state(drain) != PA_OPERATION_RUNNING; },
            deadline);
    pulse_.pa_operation_unref(drain);
}

// The device hears of the server going away once.
void SoundServerStream::MarkLost() {
    if (!lost_.exchange(true) && reportLost_)
        reportLost_();
}

void SoundServerStream::WatchContext(pa_context* context, void* self) {
    auto& me = *static_cast<SoundServerStream*>(self);
    if (!PA_CONTEXT_IS_GOOD(me.pulse_.pa_context_get_state(context)))
        me.MarkLost();
}

void SoundServerStream::WatchStream(pa_stream* stream, void* self) {
    auto& me = *static_cast<SoundServerStream*>(self);
    if (!PA_STREAM_IS_GOOD(me.pulse_.pa_stream_get_state(stream)))
        me.MarkLost();
}

// The server has room for `bytes`: mixed block by block straight into its
// memory, so the mixer's buffers keep the size of its first pull.
void SoundServerStream::WriteMix(pa_stream* stream, std::size_t bytes, void* self) {
    auto& me = *static_cast<SoundServerStream*>(self);
    me.lastRequest_ = std::chrono::steady_clock::now();
    if (!me.priorityRaised_) {
        RaisePriority();
        me.priorityRaised_ = true;
    }
    while (bytes >= kBytesPerFrame && !me.draining_) {
        std::size_t chunk = std::min(bytes, kBlockFrames * kBytesPerFrame);
        void* memory = nullptr;
        if (me.pulse_.pa_stream_begin_write(stream, &memory, &chunk) < 0 || memory == nullptr) {
            me.MarkLost();
            return;
        }
        chunk -= chunk % kBytesPerFrame;
        if (chunk == 0)
            return;
        me.mixer_.Mix(static_cast<std::int16_t*>(memory), static_cast<int>(chunk / kBytesPerFrame));
        if (me.pulse_.pa_stream_write(stream, memory, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            me.MarkLost();
            return;
        }
        bytes -= chunk;
    }
}

} // namespace zandrel::sound
