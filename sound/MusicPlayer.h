#pragma once
// The level music: one piece at a time, with the operations the game uses of
// a media player and its end-of-playback notification. MIDI plays through
// our MidiSynth, MP3 through mpg123; the device's mixer pulls either.
//
// With repeating on, a piece that plays to its end goes on from its
// beginning without a gap and reports that end all the same; the game turns
// repeating off when a level's music should end with the level.

#include "sound/AudioDevice.h"
#include "sound/MidiSynth.h"
#include "sound/Mp3Stream.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace zandrel::sound {

enum class MusicMode { NotOpen, Open, Playing, Stopped };

class MusicPlayer : public QObject, private MusicSource {
    Q_OBJECT

public:
    // The device must outlive the player.
    explicit MusicPlayer(AudioDevice& device, QObject* parent = nullptr);
    ~MusicPlayer() override;

    // Closes what is open (any music stops) and loads the piece. A piece that
    // cannot be read or loaded throws std::runtime_error with the reason, also
    // a damaged MIDI file, which the synthesiser would play as silence.
    // When the device found no way to play sound, nothing is loaded and the
    // player plays silence.
    void Open(const QString& path);
    // Asks for one Notify when the playback started by the next Play ends.
    void SetNotify(bool notify);
    // Starts the open piece and returns at once; a piece that has played to
    // its end starts again from its beginning.
    void Play();
    // Stops the music and closes the piece.
    void Close();
    MusicMode Mode() const;
    // True when nothing plays and no end of a playback is still to be told.
    bool Quiet() const;
    // Whether a piece that plays to its end goes on at once from its
    // beginning; off at first.
    void SetRepeating(bool repeating) { repeating_ = repeating; }

signals:
    // A playback that asked for notification has ended: normally (also when
    // it goes on repeating), or cut off by Close. One cut off by Open, which
    // replaces the piece, reports nothing.
    void Notify(bool endedNormally);

private:
    void RenderMusic(float* out, int frames) override; // on the music's renderer thread
    void ReportEnd(unsigned playback, bool endedNormally);
    void PlaybackEnded(unsigned playback, bool endedNormally);
    void Load(const QString& path);
    unsigned Start();
    void Halt();

    AudioDevice& device_;
    std::atomic<bool> repeating_ = false;
    // Numbers the playbacks, so that the late end of one replaced since is
    // told from the end of the current one.
    std::atomic<unsigned> currentPlayback_ = 0;
    mutable std::mutex lock_;           // what the music's renderer reads below
    std::unique_ptr<MidiSynth> synth_;  // made with the first MIDI piece
    QByteArray midi_;                   // the MIDI piece open, if one is
    std::optional<double> midiSeconds_; // its length; set while a MIDI piece is open
    std::unique_ptr<Mp3Stream> mp3_;    // the MP3 piece open, if one is
    bool mp3Playing_ = false;
    // The UI thread's own state.
    bool open_ = false;
    bool started_ = false;
    bool notifyRequested_ = false;
    unsigned notifyingPlayback_ = 0; // 0: no playback waits for its report
};

} // namespace zandrel::sound
