#include "platform/MusicPlayer.h"

#include "platform/AudioLibrary.h"
#include "platform/MidiFile.h"

#include <QFile>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>

namespace zandrel::platform {

namespace {

// SDL2_mixer has one music stream; this is its state shared with the audio
// thread (the end hook).
std::atomic<MusicPlayer*> hookedPlayer = nullptr;
// Numbers the playbacks, so that the late end of one replaced since is told
// from the end of the current one.
std::atomic<unsigned> currentPlayback = 0;
// Set while we halt the music ourselves: that end is a cut-off.
std::atomic<bool> cuttingOff = false;
// Makes starting and halting a stream piece exclusive.
std::mutex playbackLock;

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
        // Both wait for a hook that is running.
        Audio().Mix_HookMusicFinished(nullptr);
        Audio().Mix_HookMusic(nullptr, nullptr);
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
    if (!midi.isEmpty()) {
        const std::optional<double> seconds = MidiLengthSeconds(midi);
        if (!seconds)
            throw std::runtime_error(
                QStringLiteral("The MIDI file %1 is damaged").arg(path).toStdString());
        if (!synth_)
            synth_ = std::make_unique<MidiSynth>();
        bytes_ = midi;
        midiSeconds_ = seconds;
        return;
    }
    bytes_ = file;
    const AudioLibrary& audio = Audio();
    SDL_RWops* source = audio.SDL_RWFromConstMem(bytes_.constData(), int(bytes_.size()));
    music_.reset(audio.Mix_LoadMUSType_RW(source, MUS_NONE, SDL_TRUE));
    if (!music_) {
        bytes_.clear();
        throw std::runtime_error(audio.SDL_GetError());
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
    if (!music_ && !midiSeconds_) { // no sound device: silence plays on
        notifyingPlayback_ = 0;
        return;
    }
    const AudioLibrary& audio = Audio();
    unsigned playback = 0;
    {
        const std::lock_guard lock(playbackLock);
        playback = ++currentPlayback;
        if (midiSeconds_) {
            audio.Mix_HookMusic(&MusicPlayer::MixMidi, this);
            synth_->Start(bytes_, *midiSeconds_, playback);
        } else {
            audio.Mix_HookMusic(nullptr, nullptr);
            if (audio.Mix_PlayMusic(music_.get(), 0) != 0)
                throw std::runtime_error(audio.SDL_GetError());
        }
    }
    notifyingPlayback_ = notify ? playback : 0;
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
    if (midiSeconds_)
        return synth_->Playing() ? MusicMode::Playing : MusicMode::Stopped;
    if (!music_ || Audio().Mix_PlayingMusic())
        return MusicMode::Playing;
    return MusicMode::Stopped;
}

bool MusicPlayer::Quiet() const {
    const MusicMode mode = Mode();
    return mode == MusicMode::NotOpen || (mode == MusicMode::Stopped && notifyingPlayback_ == 0);
}

// Stops and frees the piece; a playing piece reports its playback as cut off
// (a stream piece through the end hook, called inside the halt).
void MusicPlayer::Halt() {
    if (midiSeconds_) {
        if (synth_->Stop())
            ReportEnd(currentPlayback, false);
        midiSeconds_.reset();
    }
    if (music_) {
        const std::lock_guard lock(playbackLock);
        cuttingOff = true;
        Audio().Mix_HaltMusic();
        cuttingOff = false;
    }
    music_.reset();
    bytes_.clear();
}

void MusicPlayer::MusicFinished() {
    if (MusicPlayer* player = hookedPlayer)
        player->ReportEnd(currentPlayback, !cuttingOff);
}

void MusicPlayer::MixMidi(void* player, unsigned char* stream, int bytes) {
    auto* self = static_cast<MusicPlayer*>(player);
    constexpr int kBytesPerFrame = 2 * sizeof(std::int16_t);
    if (const std::optional<unsigned> ended =
            self->synth_->Render(reinterpret_cast<std::int16_t*>(stream), bytes / kBytesPerFrame))
        self->ReportEnd(*ended, true);
}

// Thread-safe: the report reaches the player on its own thread.
void MusicPlayer::ReportEnd(unsigned playback, bool endedNormally) {
    QMetaObject::invokeMethod(
        this, [this, playback, endedNormally] { PlaybackEnded(playback, endedNormally); },
        Qt::QueuedConnection);
}

void MusicPlayer::PlaybackEnded(unsigned playback, bool endedNormally) {
    if (playback != notifyingPlayback_)
        return; // not asked for, or the end of a playback or piece replaced since
    notifyingPlayback_ = 0;
    emit Notify(endedNormally);
}

} // namespace zandrel::platform
