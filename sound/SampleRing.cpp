/*
 * Passes frames through a circular buffer whose two counters never wrap back; a position becomes
 * an index only by modulo capacity_. Write advances written_, while Read and SkipTo advance read_,
 * so each counter has one storing thread. A release store on one side pairs with the acquire load
 * on the other, so a counter never shows before the copying it covers.
 */
#include "sound/SampleRing.h"

#include <algorithm>

namespace zandrel::sound {

SampleRing::SampleRing(std::size_t capacityFrames)
    : capacity_(capacityFrames), samples_(capacityFrames * kChannels) {}

std::size_t SampleRing::Space() const {
    const std::uint64_t read = read_.load(std::memory_order_acquire);
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    // A read_ that is already out of date only makes the result too small, so the writer cannot
    // overrun unread frames.
    return capacity_ - static_cast<std::size_t>(written - read);
}

void SampleRing::Write(const float* frames, std::size_t count) {
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    for (std::size_t done = 0; done < count;) {
        // With capacity 8, 6 written and count 5, the first pass copies 2 frames at index 6 and
        // the second 3 at index 0.
        const std::size_t at = static_cast<std::size_t>((written + done) % capacity_);
        const std::size_t piece = std::min(count - done, capacity_ - at);
        std::copy_n(frames + done * kChannels, piece * kChannels, samples_.begin() + at * kChannels);
        done += piece;
    }
    written_.store(written + count, std::memory_order_release);
}

std::size_t SampleRing::Ready() const {
    const std::uint64_t written = written_.load(std::memory_order_acquire);
    return static_cast<std::size_t>(written - read_.load(std::memory_order_relaxed));
}

std::size_t SampleRing::Read(float* out, std::size_t count) {
    const std::uint64_t read = read_.load(std::memory_order_relaxed);
    count = std::min(count, Ready());
    for (std::size_t done = 0; done < count;) {
        const std::size_t at = static_cast<std::size_t>((read + done) % capacity_);
        const std::size_t piece = std::min(count - done, capacity_ - at);
        std::copy_n(samples_.begin() + at * kChannels, piece * kChannels, out + done * kChannels);
        done += piece;
    }
    read_.store(read + count, std::memory_order_release);
    return count;
}

void SampleRing::SkipTo(std::uint64_t position) {
    // Moving only forward keeps frames already read from being given again.
    if (position > read_.load(std::memory_order_relaxed))
        read_.store(position, std::memory_order_release);
}

} // namespace zandrel::sound
