#include "MusicPlayer.h"

#include "AudioLibrary.h"
#include "MidiFile.h"

#include <QFile>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <stdexcept>

namespace zandrel::platform {

namespace {

// SDL2_mixer has one music stream; this is its state shared with the audio
// thread (the end hook) and SDL's timer thread (the end of a MIDI piece).
std::atomic<MusicPlayer*> hookedPlayer = nullptr;
// Numbers the playbacks, so that the late end of one replaced since is told
// from the end of the current one.
std::atomic<unsigned> currentPlayback = 0;
// Set while we halt the music ourselves: that end is a cut-off.
std::atomic<bool> cuttingOff = false;
// Makes starting, halting and the timed end of a MIDI piece exclusive.
std::mutex playbackLock;

// The synthesiser lets a MIDI piece's last notes ring, then stays silent for
// some three seconds before it reports the end. The piece instead ends with a
// short fade where its music ends, so that a repetition follows in time.
constexpr int kMidiFadeMilliseconds = 400;

Uint32 SDLCALL FadeOutAtMusicEnd(Uint32, void* playbackTag) {
    const std::lock_guard lock(playbackLock);
    if (reinterpret_cast<std::uintptr_t>(playbackTag) == currentPlayback)
        Audio().Mix_FadeOutMusic(kMidiFadeMilliseconds); // its end is a normal end
    return 0;                                            // once
}

QByteArray ReadPiece(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open the music file %1: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
    return file.readAll();
}

} // namespace

void MusicPlayer::FreeMusic::operator()(_Mix_Music* music) const {
    Audio().Mix_FreeMusic(music);
}

MusicPlayer::MusicPlayer(AudioDevice& device, QObject* parent) : QObject(parent), device_(device) {}

MusicPlayer::~MusicPlayer() {
    if (hookedPlayer == this) {
        Audio().Mix_HookMusicFinished(nullptr); // waits for a running hook
        hookedPlayer = nullptr;
    }
    Halt();
}

void MusicPlayer::Open(const QString& path) {
    Close();
    notifyingPlayback_ = 0; // the replaced piece reports nothing
    if (device_.Available()) {
        // Hooked at every opening: the device may have been closed and
        // opened again since the last piece.
        hookedPlayer = this;
        Audio().Mix_HookMusicFinished(&MusicPlayer::MusicFinished);
        Load(path);
    }
    open_ = true;
}

// MIDI goes to the synthesiser as standard MIDI data, checked first; other
// music is recognised by its content (MP3 through mpg123).
void MusicPlayer::Load(const QString& path) {
    const QByteArray file = ReadPiece(path);
    const QByteArray midi = StandardMidiData(file);
    midiSeconds_ = midi.isEmpty() ? std::nullopt : MidiLengthSeconds(midi);
    if (!midi.isEmpty() && !midiSeconds_)
        throw std::runtime_error(
            QStringLiteral("The MIDI file %1 is damaged").arg(path).toStdString());
    bytes_ = midi.isEmpty() ? file : midi;
    const AudioLibrary& audio = Audio();
    SDL_RWops* source = audio.SDL_RWFromConstMem(bytes_.constData(), int(bytes_.size()));
    music_.reset(audio.Mix_LoadMUSType_RW(source, midi.isEmpty() ? MUS_NONE : MUS_MID, SDL_TRUE));
    if (!music_) {
        bytes_.clear();
        throw std::runtime_error(Audio().SDL_GetError());
    }
}

void MusicPlayer::SetNotify(bool notify) {
    notifyRequested_ = notify;
}

void MusicPlayer::Play() {
    if (!open_)
        return;
    const bool notify = notifyRequested_;
    notifyRequested_ = false;
    if (Mode() == MusicMode::Playing) {
        notifyingPlayback_ = notify ? currentPlayback.load() : 0;
        return;
    }
    started_ = true;
    if (!music_) { // no sound device: silence plays on
        notifyingPlayback_ = 0;
        return;
    }
    unsigned playback = 0;
    {
        const std::lock_guard lock(playbackLock);
        playback = ++currentPlayback;
        if (Audio().Mix_PlayMusic(music_.get(), 0) != 0)
            throw std::runtime_error(Audio().SDL_GetError());
    }
    notifyingPlayback_ = notify ? playback : 0;
    if (midiSeconds_)
        musicEnd_ =
            Audio().SDL_AddTimer(Uint32(std::lround(*midiSeconds_ * 1000)), FadeOutAtMusicEnd,
                                 reinterpret_cast<void*>(std::uintptr_t{playback}));
}

void MusicPlayer::Close() {
    Halt();
    open_ = false;
    started_ = false;
}

MusicMode MusicPlayer::Mode() const {
    if (!open_)
        return MusicMode::NotOpen;
    if (!started_)
        return MusicMode::Open;
    if (!music_ || Audio().Mix_PlayingMusic())
        return MusicMode::Playing;
    return MusicMode::Stopped;
}

bool MusicPlayer::Quiet() const {
    const MusicMode mode = Mode();
    return mode == MusicMode::NotOpen || (mode == MusicMode::Stopped && notifyingPlayback_ == 0);
}

// Stops and frees the piece; the hook, called inside the halt, reports the
// playback as cut off.
void MusicPlayer::Halt() {
    if (!music_)
        return;
    Audio().SDL_RemoveTimer(musicEnd_);
    {
        const std::lock_guard lock(playbackLock);
        cuttingOff = true;
        Audio().Mix_HaltMusic();
        cuttingOff = false;
    }
    music_.reset();
    bytes_.clear();
}

void MusicPlayer::MusicFinished() {
    MusicPlayer* player = hookedPlayer;
    if (player == nullptr)
        return;
    const unsigned playback = currentPlayback;
    const bool endedNormally = !cuttingOff;
    QMetaObject::invokeMethod(
        player,
        [player, playback, endedNormally] { player->PlaybackEnded(playback, endedNormally); },
        Qt::QueuedConnection);
}

void MusicPlayer::PlaybackEnded(unsigned playback, bool endedNormally) {
    if (playback != notifyingPlayback_)
        return; // not asked for, or the end of a playback or piece replaced since
    notifyingPlayback_ = 0;
    emit Notify(endedNormally);
}

} // namespace zandrel::platform
