#include "sound/MusicAhead.h"

#include <algorithm>
#include <vector>

namespace zandrel::sound {

MusicAhead::MusicAhead() = default;

MusicAhead::~MusicAhead() {
    Stop();
}

void MusicAhead::SetSource(MusicSource* source) {
    {
        const std::lock_guard guard(lock_);
        source_ = source;
        DropLeadLocked();
    }
    wake_.notify_one();
}

void MusicAhead::DropLead() {
    {
        const std::lock_guard guard(lock_);
        DropLeadLocked();
    }
    wake_.notify_one();
}

// Under the lock no block is being rendered, so everything written so far
// is from before the change.
void MusicAhead::DropLeadLocked() {
    dropBefore_.store(ring_.Written(), std::memory_order_release);
    topUpNow_ = true;
}

void MusicAhead::Start() {
    const std::lock_guard guard(lock_);
    if (rendering_)
        return;
    rendering_ = true;
    renderer_ = std::thread([this] { Render(); });
}

void MusicAhead::Stop() {
    {
        const std::lock_guard guard(lock_);
        rendering_ = false;
    }
    wake_.notify_one();
    if (renderer_.joinable())
        renderer_.join();
    const std::lock_guard guard(lock_);
    DropLeadLocked();
}

// The renderer's thread: tops the ring up block by block, letting go of the
// lock between blocks so a change of source never waits for more than one.
void MusicAhead::Render() {
    std::vector<float> block(std::size_t(kBlockFrames) * SampleRing::kChannels);
    std::unique_lock lock(lock_);
    while (rendering_) {
        if (ring_.Space() >= kBlockFrames) {
            std::fill(block.begin(), block.end(), 0.0f);
            if (source_ != nullptr)
                source_->RenderMusic(block.data(), kBlockFrames);
            ring_.Write(block.data(), kBlockFrames);
            lock.unlock();
            lock.lock();
            continue;
        }
        topUpNow_ = false;
        const auto pause = LeadFrames() < kRingFrames / 2 ? kCatchUpInterval : kTopUpInterval;
        wake_.wait_for(lock, pause, [this] { return !rendering_ || topUpNow_; });
    }
}

void MusicAhead::Take(float* out, int frames) {
    ring_.SkipTo(dropBefore_.load(std::memory_order_acquire));
    const std::size_t wanted = static_cast<std::size_t>(frames);
    const std::size_t taken = ring_.Read(out, wanted);
    std::fill(out + taken * SampleRing::kChannels, out + wanted * SampleRing::kChannels, 0.0f);
}

// The frames rendered and not yet taken, less those dropped.
std::size_t MusicAhead::LeadFrames() const {
    const std::uint64_t dropBefore = dropBefore_.load(std::memory_order_acquire);
    const std::uint64_t written = ring_.Written(); // never behind the drop
    return std::min<std::size_t>(ring_.Ready(), static_cast<std::size_t>(written - dropBefore));
}

std::chrono::milliseconds MusicAhead::Lead() const {
    return std::chrono::milliseconds(LeadFrames() * 1000 / kSampleRate);
}

} // namespace zandrel::sound
