#include "platform/MidiSynth.h"

#include "platform/AudioLibrary.h"

#include <QByteArrayList>
#include <QFileInfo>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zandrel::platform {

namespace {

// The General MIDI bank the game's music is made for: small (6 MB), quick to
// load, and light on memory, unlike a larger bank the system may default to.
// A bank the user names in SDL_SOUNDFONTS (a list separated by ':') wins.
constexpr char kGameSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr char kSystemSoundFont[] = "/usr/share/sounds/sf2/default-GM.sf2";

QByteArray ChosenSoundFont() {
    QByteArrayList candidates = qgetenv("SDL_SOUNDFONTS").split(':');
    candidates << kGameSoundFont << kSystemSoundFont;
    for (const QByteArray& path : candidates)
        if (!path.isEmpty() && QFileInfo(QString::fromLocal8Bit(path)).isReadable())
            return path;
    return {};
}

// Voices enough for the game's pieces; FluidSynth's default of 256 keeps
// buffers for many more.
constexpr int kPolyphony = 64;
constexpr double kGain = 1.0; // FluidSynth's default is 0.2

constexpr std::int64_t FramesOf(double seconds) {
    return static_cast<std::int64_t>(seconds * MidiSynth::kSampleRate + 0.5);
}

} // namespace

MidiSynth::MidiSynth() : building_([this] { Build(); }) {}

MidiSynth::~MidiSynth() {
    building_.join();
    const AudioLibrary& audio = Audio();
    if (player_ != nullptr)
        audio.delete_fluid_player(player_);
    if (synth_ != nullptr)
        audio.delete_fluid_synth(synth_);
    if (settings_ != nullptr)
        audio.delete_fluid_settings(settings_);
}

// Runs on the helper thread: the bank takes tens of milliseconds to load.
void MidiSynth::Build() {
    const AudioLibrary& audio = Audio();
    // FluidSynth reports on stderr; the game keeps the terminal clean.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        audio.fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = audio.new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    if (settings != nullptr) {
        audio.fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        audio.fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
        // Full level beside the effects, as a music stream plays at full volume.
        audio.fluid_settings_setnum(settings, "synth.gain", kGain);
        // Only the samples of the instruments a piece plays are loaded.
        audio.fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        audio.fluid_settings_setint(settings, "synth.lock-memory", 0);
        synth = audio.new_fluid_synth(settings);
    }
    if (synth != nullptr) {
        // Without a bank the music plays as silence, for as long as it lasts.
        const QByteArray bank = ChosenSoundFont();
        if (!bank.isEmpty())
            audio.fluid_synth_sfload(synth, bank.constData(), 1);
    }
    // Reading the bank leaves megabytes of freed buffers in this thread's
    // heap; they go back to the system instead of staying for the game.
    malloc_trim(0);
    const std::lock_guard guard(lock_);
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
    framesPlayed_ = 0;
    fadeFrame_ = FramesOf(seconds);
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
    const AudioLibrary& audio = Audio();
    player_ = audio.new_fluid_player(synth_);
    if (player_ == nullptr)
        return;
    audio.fluid_player_add_mem(player_, piece_.constData(), static_cast<size_t>(piece_.size()));
    audio.fluid_player_play(player_);
}

// The synthesiser's reset also ends the notes still ringing.
void MidiSynth::StopPlayer() {
    if (player_ == nullptr)
        return;
    const AudioLibrary& audio = Audio();
    audio.delete_fluid_player(player_);
    player_ = nullptr;
    audio.fluid_synth_system_reset(synth_);
}

std::optional<unsigned> MidiSynth::Render(std::int16_t* out, int frames) {
    std::memset(out, 0, sizeof(std::int16_t) * 2 * static_cast<size_t>(frames));
    const std::lock_guard guard(lock_);
    // A piece waits for the synthesiser; without one it runs its time silently.
    if (!playing_ || !built_)
        return std::nullopt;
    if (player_ != nullptr)
        Audio().fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
    const std::int64_t fadeFrames = FramesOf(kFadeMilliseconds / 1000.0);
    const std::int64_t fadeStart = std::clamp<std::int64_t>(fadeFrame_ - framesPlayed_, 0, frames);
    for (auto frame = static_cast<int>(fadeStart); frame < frames; ++frame) {
        const std::int64_t intoFade = framesPlayed_ + frame - fadeFrame_;
        const double gain = std::max(0.0, 1.0 - double(intoFade) / double(fadeFrames));
        for (int channel = 0; channel < 2; ++channel) {
            std::int16_t& sample = out[2 * frame + channel];
            sample = static_cast<std::int16_t>(std::lround(sample * gain));
        }
    }
    framesPlayed_ += frames;
    if (framesPlayed_ < fadeFrame_ + fadeFrames)
        return std::nullopt;
    StopPlayer();
    playing_ = false;
    return playback_;
}

} // namespace zandrel::platform
