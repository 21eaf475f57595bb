#include "sound/AudioDevice.h"

#include "sound/SdlDevice.h"
#include "sound/SoundServerStream.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zandrel::sound {

namespace {

// With SDL_AUDIODRIVER naming a driver, SDL alone plays: a failed opening is
// tried again this seldom, as a card rarely appears.
constexpr auto kSdlRetryInterval = std::chrono::seconds(2);

// Unless SDL_AUDIODRIVER names a driver, the game plays to the sound server
// itself, where its queue can be kept shorter than SDL keeps it.
bool PlaysToSoundServer() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver == nullptr || *driver == '\0';
}

} // namespace

// What the device's thread and the window's thread share; the thread holds
// it too, so a thread left behind at the end touches nothing freed.
struct AudioDevice::Shared {
    AudioMixer mixer;
    std::mutex lock;
    std::condition_variable changed;
    // Under the lock.
    bool threadStarted = false;
    bool wanted = false;
    bool ending = false;
    bool finished = false;    // the thread has let go of everything
    bool lostReported = false; // the output's server went away
    // Read by the window's thread without the lock.
    std::atomic<bool> ready = false;
    std::atomic<bool> silent = false;
    std::atomic<bool> abandon = false; // a connection under way gives up
    // The thread's own: once a server played, a lost one is waited for
    // rather than SDL tried in its place.
    bool serverSeen = false;

    void Keep();
    std::unique_ptr<AudioOutput> OpenOutput();
    void LetGo(std::unique_ptr<AudioOutput> output);
};

AudioDevice::AudioDevice() : shared_(std::make_shared<Shared>()) {}

AudioDevice::~AudioDevice() {
    Shared& shared = *shared_;
    std::unique_lock lock(shared.lock);
    if (!shared.threadStarted)
        return;
    shared.ending = true;
    shared.abandon = true;
    shared.changed.notify_all();
    shared.changed.wait_for(lock, kLetGoBound, [&] { return shared.finished; });
}

bool AudioDevice::Want() {
    Shared& shared = *shared_;
    const std::lock_guard lock(shared.lock);
    if (!shared.wanted) {
        shared.wanted = true;
        shared.changed.notify_all();
    }
    if (!shared.threadStarted) {
        shared.threadStarted = true;
        std::thread([keep = shared_] { keep->Keep(); }).detach();
    }
    return shared.ready;
}

bool AudioDevice::Ready() const {
    return shared_->ready;
}

bool AudioDevice::Silent() const {
    return shared_->silent && !shared_->ready;
}

bool AudioDevice::Wanted() const {
    const std::lock_guard lock(shared_->lock);
    return shared_->wanted;
}

void AudioDevice::Rest() {
    Shared& shared = *shared_;
    const std::lock_guard lock(shared.lock);
    if (!shared.wanted)
        return;
    shared.wanted = false;
    shared.silent = false;
    shared.changed.notify_all();
}

bool AudioDevice::WantAndWait(std::chrono::milliseconds bound) {
    Want();
    Shared& shared = *shared_;
    std::unique_lock lock(shared.lock);
    shared.changed.wait_for(lock, bound, [&] { return shared.ready || shared.silent; });
    return shared.ready;
}

AudioMixer& AudioDevice::Mixer() const {
    return shared_->mixer;
}

// The device's thread: opens an output while sound is wanted, lets go of it
// when it is not or when its server went away, and tries again while sound
// is wanted and none plays.
void AudioDevice::Shared::Keep() {
    std::unique_ptr<AudioOutput> output;
    std::unique_lock held(lock);
    for (;;) {
        if (output && (output->Lost() || !wanted || ending)) {
            ready = false;
            held.unlock();
            LetGo(std::move(output));
            held.lock();
            continue;
        }
        if (ending)
            break;
        if (!output && wanted) {
            lostReported = false;
            held.unlock();
            output = OpenOutput();
            held.lock();
            ready = output != nullptr;
            silent = output == nullptr;
            changed.notify_all();
            if (!output) {
                const auto retry = PlaysToSoundServer() ? kRetryInterval : kSdlRetryInterval;
                changed.wait_for(held, retry, [&] { return ending || !wanted; });
            }
            continue;
        }
        changed.wait(held, [&] { return ending || wanted != (output != nullptr) || lostReported; });
        lostReported = false;
    }
    finished = true;
    changed.notify_all();
}

std::unique_ptr<AudioOutput> AudioDevice::Shared::OpenOutput() {
    if (PlaysToSoundServer()) {
        mixer.StartRendering(); // the music is ready ahead when the stream starts
        SoundServerStream::Opened opened = SoundServerStream::Open(
            mixer,
            [this] {
                const std::lock_guard guard(lock);
                lostReported = true;
                changed.notify_all();
            },
            abandon);
        if (opened.stream) {
            serverSeen = true;
            return std::move(opened.stream);
        }
        mixer.StopRendering();
        // A server that stalls, or one that went away and is coming back,
        // is waited for: SDL would only meet it again, or take the card
        // from under it.
        if (opened.outcome == SoundServerStream::Outcome::NoAnswer || serverSeen || abandon)
            return nullptr;
    }
    return SdlDevice::Open(mixer);
}

// A lost server takes nothing more, so the effect that was sounding would
// never end: it is dropped, unless a newer one has started meanwhile.
void AudioDevice::Shared::LetGo(std::unique_ptr<AudioOutput> output) {
    const AudioMixer::Sound sounding = mixer.Effect();
    output.reset(); // a stream plays what the server holds, within a bound
    mixer.StopRendering(); // the music goes on where it was at the next opening
    mixer.StopEffect(sounding);
}

} // namespace zandrel::sound
