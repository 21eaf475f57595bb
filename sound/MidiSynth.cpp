#include "sound/MidiSynth.h"

#include "sound/MusicLibraries.h"
#include "sound/SoundBank.h"

#include <malloc.h>

#include <algorithm>

namespace zandrel::sound {

namespace {

// Without a bank the synthesiser plays at full gain, silently.
constexpr double kFullGain = 1.0;

// Voices enough for the game's pieces; FluidSynth's default of 256 keeps
// buffers for many more.
constexpr int kPolyphony = 64;
constexpr int kForever = -1;

constexpr std::int64_t FramesOf(double seconds) {
    return static_cast<std::int64_t>(seconds * MidiSynth::kSampleRate + 0.5);
}

constexpr std::int64_t kFadeFrames = FramesOf(MidiSynth::kFadeMilliseconds / 1000.0);

} // namespace

MidiSynth::MidiSynth() : building_([this] { Build(); }) {}

MidiSynth::~MidiSynth() {
    building_.join();
    if (library_ == nullptr)
        return;
    if (player_ != nullptr)
        library_->delete_fluid_player(player_);
    if (synth_ != nullptr)
        library_->delete_fluid_synth(synth_);
    if (settings_ != nullptr)
        library_->delete_fluid_settings(settings_);
}

// Runs on the helper thread: the library and the bank take tens of
// milliseconds to load.
void MidiSynth::Build() {
    const SynthLibrary* library = LoadSynthLibrary();
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    const std::optional<SoundBank> bank = ChosenSoundBank();
    if (library != nullptr) {
        // FluidSynth reports on stderr; the game keeps the terminal clean.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            library->fluid_set_log_function(level, nullptr, nullptr);
        settings = library->new_fluid_settings();
    }
    if (settings != nullptr) {
        library->fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        library->fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
        library->fluid_settings_setnum(settings, "synth.gain", bank ? bank->gain : kFullGain);
        // Only the samples of the instruments a piece plays are loaded.
        library->fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        library->fluid_settings_setint(settings, "synth.lock-memory", 0);
        // A repeat goes on from the first tick with the last notes still ringing.
        library->fluid_settings_setint(settings, "player.reset-synth", 0);
        synth = library->new_fluid_synth(settings);
    }
    if (synth != nullptr) {
        // Without a bank the music plays as silence, for as long as it lasts.
        if (bank)
            library->fluid_synth_sfload(synth, bank->path.constData(), 1);
    }
    // Reading the bank leaves megabytes of freed buffers in this thread's
    // heap; they go back to the system instead of staying for the game.
    malloc_trim(0);
    const std::lock_guard guard(lock_);
    library_ = library;
    settings_ = settings;
    synth_ = synth;
    built_ = true;
    if (playing_)
        StartPlayer();
}

void MidiSynth::Start(const QByteArray& midi, double seconds, unsigned playback) {
    const std::lock_guard guard(lock_);
    StopPlayer();
    piece_ = midi;
    playback_ = playback;
    passFrames_ = std::max<std::int64_t>(FramesOf(seconds), 1);
    framesPlayed_ = 0;
    fadeFrom_.reset();
    playing_ = true;
    if (built_)
        StartPlayer();
}

bool MidiSynth::Stop() {
    const std::lock_guard guard(lock_);
    const bool wasPlaying = playing_;
    StopPlayer();
    playing_ = false;
    return wasPlaying;
}

bool MidiSynth::Playing() {
    const std::lock_guard guard(lock_);
    return playing_;
}

void MidiSynth::StartPlayer() {
    if (synth_ == nullptr)
        return;
    player_ = library_->new_fluid_player(synth_);
    if (player_ == nullptr)
        return;
    library_->fluid_player_add_mem(player_, piece_.constData(), static_cast<size_t>(piece_.size()));
    library_->fluid_player_set_loop(player_, kForever);
    playerBegun_ = false;
    library_->fluid_player_play(player_);
}

// The synthesiser's reset also ends the notes still ringing.
void MidiSynth::StopPlayer() {
    if (player_ == nullptr)
        return;
    library_->delete_fluid_player(player_);
    player_ = nullptr;
    library_->fluid_synth_system_reset(synth_);
}

std::optional<PieceEnd> MidiSynth::Render(float* out, int frames, bool repeat) {
    const std::lock_guard guard(lock_);
    // A piece waits for the synthesiser; without one it runs its time silently.
    if (!playing_ || !built_)
        return std::nullopt;
    const std::int64_t passEnd = passFrames_ - framesPlayed_;
    // The last pass: from its end on it fades, and the player goes no further.
    if (!fadeFrom_ && !repeat && passEnd < frames)
        fadeFrom_ = std::max<std::int64_t>(passFrames_, framesPlayed_);
    if (player_ != nullptr) {
        // The player takes up its first pass in its first block; from then on
        // the loop count is the passes still to begin.
        if (playerBegun_)
            library_->fluid_player_set_loop(player_, repeat && !fadeFrom_ ? kForever : 0);
        library_->fluid_synth_write_float(synth_, frames, out, 0, 2, out, 1, 2);
        playerBegun_ = true;
    }
    if (fadeFrom_) {
        Fade(out, frames);
        framesPlayed_ += frames;
        if (framesPlayed_ < *fadeFrom_ + kFadeFrames)
            return std::nullopt;
        StopPlayer();
        playing_ = false;
        return PieceEnd{playback_, false};
    }
    framesPlayed_ += frames;
    if (framesPlayed_ < passFrames_)
        return std::nullopt;
    framesPlayed_ -= passFrames_; // the player went on from its first tick
    return PieceEnd{playback_, true};
}

void MidiSynth::Fade(float* out, int frames) const {
    for (int frame = 0; frame < frames; ++frame) {
        const std::int64_t intoFade = framesPlayed_ + frame - *fadeFrom_;
        if (intoFade <= 0)
            continue;
        const float gain = std::max(0.0f, 1.0f - float(intoFade) / float(kFadeFrames));
        out[2 * frame] *= gain;
        out[2 * frame + 1] *= gain;
    }
}

} // namespace zandrel::sound
