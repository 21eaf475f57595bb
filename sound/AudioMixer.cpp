/*
 * Adds one sound effect to the music and turns the sum into limited 16-bit samples. StartEffect
 * puts an effect in place and Mix steps through it, pull by pull, until its end. The effect, its
 * position and its start time are shared between threads, so they are touched only under
 * effectLock_.
 */
#include "sound/AudioMixer.h"

#include "sound/SoftLimit.h"

#include <algorithm>
#include <cmath>

namespace zandrel::sound {

namespace {

constexpr float kFullScale = 32768.0f;

} // namespace

void AudioMixer::StartEffect(Sound sound) {
    const std::lock_guard guard(effectLock_);
    effect_ = std::move(sound);
    effectPosition_ = 0;
    effectStarted_ = Clock::now();
}

// Only an effect with no frame mixed yet can go stale; once begun, it plays on however long the
// pulls pause.
bool AudioMixer::EffectStale() const {
    return effectPosition_ == 0 && Clock::now() - effectStarted_ > kEffectFreshness;
}

AudioMixer::Sound AudioMixer::Effect() const {
    const std::lock_guard guard(effectLock_);
    return effect_ && !EffectStale() ? effect_ : nullptr;
}

void AudioMixer::StopEffect(const Sound& which) {
    const std::lock_guard guard(effectLock_);
    // Compares pointers, not samples, so an effect started after the caller fetched `which` is
    // left alone.
    if (effect_ == which)
        effect_.reset();
}

std::chrono::milliseconds AudioMixer::EffectRemaining() const {
    const std::lock_guard guard(effectLock_);
    if (!effect_ || EffectStale())
        return {};
    const auto frames = static_cast<std::int64_t>(effect_->Frames() - effectPosition_);
    // Rounds up, so a single frame left does not count as 0 ms.
    return std::chrono::milliseconds((frames * 1000 + kSampleRate - 1) / kSampleRate);
}

void AudioMixer::Mix(std::int16_t* out, int frames) {
    const auto samples = static_cast<std::size_t>(frames) * kChannels;
    musicBlock_.resize(samples); // allocates at the first pull only
    music_.Take(musicBlock_.data(), frames);
    const std::lock_guard guard(effectLock_);
    if (effect_ && EffectStale())
        effect_.reset();
    // Frames of this block the effect still covers; when it ends inside the block, the rest is
    // music alone.
    std::size_t effectFrames = 0;
    if (effect_)
        effectFrames = std::min(std::size_t(frames), effect_->Frames() - effectPosition_);
    for (std::size_t i = 0; i < samples; ++i) {
        float sample = kMusicGain * musicBlock_[i];
        const std::size_t frame = i / kChannels;
        if (frame < effectFrames)
            sample += kEffectGain * float(effect_->At(effectPosition_ + frame, int(i % kChannels))) / kFullScale;
        out[i] = static_cast<std::int16_t>(std::lround(SoftLimit(sample) * kFullScale));
    }
    effectPosition_ += effectFrames;
    if (effect_ && effectPosition_ >= effect_->Frames())
        effect_.reset(); // freed here only when the player let go of it too
}

} // namespace zandrel::sound
