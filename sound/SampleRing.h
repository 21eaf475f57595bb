#pragma once
// Stereo frames passed from one writing thread to one reading thread without
// a lock: the music is rendered ahead into it, and the sound device's
// callback, which must never wait, reads from it.
//
// Positions count frames from the ring's making and only grow, so a reader
// can drop everything written before a position the writer named.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zandrel::sound {

class SampleRing {
public:
    static constexpr int kChannels = 2;

    explicit SampleRing(std::size_t capacityFrames);

    std::size_t Capacity() const { return capacity_; }

    // The writer's side. Write takes at most Space() frames.
    std::size_t Space() const;
    void Write(const float* frames, std::size_t count);
    // Frames written since the ring was made.
    std::uint64_t Written() const { return written_.load(std::memory_order_acquire); }

    // The reader's side. Read returns how many frames it gave, at most count.
    std::size_t Ready() const;
    std::size_t Read(float* out, std::size_t count);
    // Drops every frame written before `position` that is not read yet.
    void SkipTo(std::uint64_t position);

private:
    std::size_t capacity_;
    std::vector<float> samples_;
    std::atomic<std::uint64_t> written_ = 0;
    std::atomic<std::uint64_t> read_ = 0;
};

} // namespace zandrel::sound
