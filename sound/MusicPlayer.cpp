#include "sound/MusicPlayer.h"

#include "sound/MidiFile.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

namespace zandrel::sound {

namespace {

QByteArray ReadPiece(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        //: %2 is the system's reason.
        throw std::runtime_error(QCoreApplication::translate("Media", "Cannot open the music file %1: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
    return file.readAll();
}

} // namespace

MusicPlayer::MusicPlayer(AudioDevice& device, QObject* parent) : QObject(parent), device_(device) {
    device_.Mixer().SetMusic(this);
}

MusicPlayer::~MusicPlayer() {
    device_.Mixer().SetMusic(nullptr); // waits for a pull that is running
    Halt();
}

void MusicPlayer::Open(const QString& path) {
    Close();
    notifyingPlayback_ = 0; // the replaced piece reports nothing
    device_.Want();
    if (!device_.Silent())
        Load(path);
    open_ = true;
}

// MIDI goes to the synthesiser as standard MIDI data, checked first; other
// music is taken for MP3.
void MusicPlayer::Load(const QString& path) {
    const QByteArray file = ReadPiece(path);
    const QByteArray midi = StandardMidiData(file);
    if (midi.isEmpty()) {
        auto stream = std::make_unique<Mp3Stream>(file);
        const std::lock_guard guard(lock_);
        mp3_ = std::move(stream);
        return;
    }
    const std::optional<double> seconds = MidiLengthSeconds(midi);
    if (!seconds)
        throw std::runtime_error(
            QCoreApplication::translate("Media", "The MIDI file %1 is damaged").arg(path).toStdString());
    auto synth = synth_ ? nullptr : std::make_unique<MidiSynth>();
    const std::lock_guard guard(lock_);
    if (synth)
        synth_ = std::move(synth);
    midi_ = midi;
    midiSeconds_ = seconds;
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
        notifyingPlayback_ = notify ? currentPlayback_.load() : 0;
        return;
    }
    started_ = true;
    const unsigned playback = Start();
    notifyingPlayback_ = notify ? playback : 0;
    device_.Mixer().DropMusicLead(); // the piece starts with the next pull
}

// Starts the open piece; its playback's number, or 0 when there is no
// sound device and silence plays on.
unsigned MusicPlayer::Start() {
    const std::lock_guard guard(lock_);
    if (!midiSeconds_ && !mp3_)
        return 0;
    const unsigned playback = ++currentPlayback_;
    if (midiSeconds_) {
        synth_->Start(midi_, *midiSeconds_, playback);
    } else {
        mp3_->Rewind();
        mp3Playing_ = true;
    }
    return playback;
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
    const std::lock_guard guard(lock_);
    if (midiSeconds_)
        return synth_->Playing() ? MusicMode::Playing : MusicMode::Stopped;
    if (!mp3_ || mp3Playing_)
        return MusicMode::Playing;
    return MusicMode::Stopped;
}

bool MusicPlayer::Quiet() const {
    const MusicMode mode = Mode();
    return mode == MusicMode::NotOpen || (mode == MusicMode::Stopped && notifyingPlayback_ == 0);
}

// Stops and frees the piece; a playing piece reports its playback as cut off.
void MusicPlayer::Halt() {
    {
        const std::lock_guard guard(lock_);
        const bool wasPlaying = midiSeconds_ ? synth_->Stop() : mp3Playing_;
        if (wasPlaying)
            ReportEnd(currentPlayback_, false);
        midiSeconds_.reset();
        midi_.clear();
        mp3_.reset();
        mp3Playing_ = false;
    }
    // Outside the player's lock: the renderer holds the mixer's while it
    // takes the player's.
    device_.Mixer().DropMusicLead(); // silent with the next pull
}

// On the music's renderer thread, ahead of the device.
void MusicPlayer::RenderMusic(float* out, int frames) {
    const bool repeat = repeating_;
    const std::lock_guard guard(lock_);
    if (midiSeconds_) {
        if (const std::optional<PieceEnd> end = synth_->Render(out, frames, repeat))
            ReportEnd(end->playback, true);
    } else if (mp3_ && mp3Playing_) {
        if (const std::optional<bool> goesOn = mp3_->Render(out, frames, repeat)) {
            mp3Playing_ = *goesOn;
            ReportEnd(currentPlayback_, true);
        }
    }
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

} // namespace zandrel::sound
