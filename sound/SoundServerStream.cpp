#include "sound/SoundServerStream.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace zandrel::sound {

namespace {

constexpr std::size_t kBytesPerFrame = AudioMixer::kChannels * sizeof(std::int16_t);
constexpr std::uint32_t kServerChooses = static_cast<std::uint32_t>(-1);
constexpr char kName[] = "Zandrel";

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

std::unique_ptr<SoundServerStream> SoundServerStream::Open(AudioMixer& mixer) {
    const SoundServerLibrary* library = LoadSoundServerLibrary();
    if (library == nullptr)
        return nullptr;
    std::unique_ptr<SoundServerStream> stream(new SoundServerStream(*library, mixer));
    if (!stream->Connect())
        return nullptr;
    return stream;
}

SoundServerStream::SoundServerStream(const SoundServerLibrary& library, AudioMixer& mixer)
    : pulse_(library), mixer_(mixer) {}

bool SoundServerStream::Connect() {
    loop_ = pulse_.pa_threaded_mainloop_new();
    if (loop_ == nullptr)
        return false;
    context_ = pulse_.pa_context_new(pulse_.pa_threaded_mainloop_get_api(loop_), kName);
    if (context_ == nullptr)
        return false;
    pulse_.pa_context_set_state_callback(context_, &SoundServerStream::WatchContext, this);
    if (pulse_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return false;
    looping_ = pulse_.pa_threaded_mainloop_start(loop_) == 0;
    if (!looping_)
        return false;

    const LoopLock lock(pulse_, loop_);
    for (pa_context_state_t state; (state = pulse_.pa_context_get_state(context_)) != PA_CONTEXT_READY;) {
        if (!PA_CONTEXT_IS_GOOD(state))
            return false; // no server answers
        pulse_.pa_threaded_mainloop_wait(loop_);
    }
    const pa_sample_spec format{PA_SAMPLE_S16NE, AudioMixer::kSampleRate, AudioMixer::kChannels};
    stream_ = pulse_.pa_stream_new(context_, kName, &format, nullptr);
    if (stream_ == nullptr)
        return false;
    pulse_.pa_stream_set_state_callback(stream_, &SoundServerStream::WatchStream, this);
    pulse_.pa_stream_set_write_callback(stream_, &SoundServerStream::WriteMix, this);
    pa_buffer_attr queue{};
    queue.maxlength = kServerChooses;
    queue.tlength = kQueueFrames * kBytesPerFrame;
    queue.prebuf = kServerChooses; // after a dropout, the queue fills before it plays again
    queue.minreq = kBlockFrames * kBytesPerFrame;
    queue.fragsize = kServerChooses;
    // The queue above is the whole way to the speaker, the server's own
    // buffer included.
    if (pulse_.pa_stream_connect_playback(stream_, nullptr, &queue, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        return false;
    for (pa_stream_state_t state; (state = pulse_.pa_stream_get_state(stream_)) != PA_STREAM_READY;) {
        if (!PA_STREAM_IS_GOOD(state))
            return false;
        pulse_.pa_threaded_mainloop_wait(loop_);
    }
    return true;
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
// runs empty or the server goes away.
void SoundServerStream::PlayQueueToItsEnd() {
    const LoopLock lock(pulse_, loop_);
    draining_ = true;
    if (stream_ == nullptr || pulse_.pa_stream_get_state(stream_) != PA_STREAM_READY)
        return;
    pa_operation* drain = pulse_.pa_stream_drain(
        stream_, [](pa_stream*, int, void* self) { WakeWaiter(self); }, this);
    if (drain == nullptr)
        return;
    while (pulse_.pa_operation_get_state(drain) == PA_OPERATION_RUNNING)
        pulse_.pa_threaded_mainloop_wait(loop_);
    pulse_.pa_operation_unref(drain);
}

void SoundServerStream::WakeWaiter(void* self) {
    auto& me = *static_cast<SoundServerStream*>(self);
    me.pulse_.pa_threaded_mainloop_signal(me.loop_, 0);
}

void SoundServerStream::WatchContext(pa_context* context, void* self) {
    auto& me = *static_cast<SoundServerStream*>(self);
    if (!PA_CONTEXT_IS_GOOD(me.pulse_.pa_context_get_state(context)))
        me.lost_ = true;
    WakeWaiter(self);
}

void SoundServerStream::WatchStream(pa_stream* stream, void* self) {
    auto& me = *static_cast<SoundServerStream*>(self);
    if (!PA_STREAM_IS_GOOD(me.pulse_.pa_stream_get_state(stream)))
        me.lost_ = true;
    WakeWaiter(self);
}

// The server has room for `bytes`: mixed block by block straight into its
// memory, so the mixer's buffers keep the size of its first pull.
void SoundServerStream::WriteMix(pa_stream* stream, std::size_t bytes, void* self) {
    auto& me = *static_cast<SoundServerStream*>(self);
    if (!me.priorityRaised_) {
        RaisePriority();
        me.priorityRaised_ = true;
    }
    while (bytes >= kBytesPerFrame && !me.draining_) {
        std::size_t chunk = std::min(bytes, kBlockFrames * kBytesPerFrame);
        void* memory = nullptr;
        if (me.pulse_.pa_stream_begin_write(stream, &memory, &chunk) < 0 || memory == nullptr) {
            me.lost_ = true;
            return;
        }
        chunk -= chunk % kBytesPerFrame;
        if (chunk == 0)
            return;
        me.mixer_.Mix(static_cast<std::int16_t*>(memory), static_cast<int>(chunk / kBytesPerFrame));
        if (me.pulse_.pa_stream_write(stream, memory, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            me.lost_ = true;
            return;
        }
        bytes -= chunk;
    }
}

} // namespace zandrel::sound
