#pragma once
// The level music: one piece at a time, with the operations the game uses of
// a media player and its end-of-playback notification. MIDI plays through
// our MidiSynth, pulled by SDL2_mixer's music hook; other music (MP3 through
// mpg123) plays on SDL2_mixer's music stream.
//
// SDL2_mixer has a single music stream, so the program has one MusicPlayer.
// It must be destroyed before the AudioDevice.

#include "platform/AudioDevice.h"
#include "platform/MidiSynth.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

struct _Mix_Music;

namespace zandrel::platform {

enum class MusicMode { NotOpen, Open, Playing, Stopped };

class MusicPlayer : public QObject {
    Q_OBJECT

public:
    explicit MusicPlayer(AudioDevice& device, QObject* parent = nullptr);
    ~MusicPlayer() override;

    // Closes what is open (any music stops) and loads the piece. A piece that
    // cannot be read or loaded throws std::runtime_error with the reason, also
    // a damaged MIDI file, which the synthesiser would play as silence.
    // Without a sound device nothing is loaded and the player plays silence.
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

signals:
    // A playback that asked for notification has ended: normally, or cut
    // off by Close. One cut off by Open, which replaces the piece, reports
    // nothing.
    void Notify(bool endedNormally);

private:
    struct FreeMusic {
        void operator()(_Mix_Music* music) const;
    };

    // SDL2_mixer's hooks, on the audio thread (the end of a stream piece also
    // inside Mix_HaltMusic, with the audio lock held): they only queue the
    // report.
    static void MusicFinished();
    static void MixMidi(void* player, unsigned char* stream, int bytes);
    void ReportEnd(unsigned playback, bool endedNormally);
    void PlaybackEnded(unsigned playback, bool endedNormally);
    void Load(const QString& path);
    void Halt();

    AudioDevice& device_;
    QByteArray bytes_;                             // what the piece plays from; freed after it
    std::unique_ptr<_Mix_Music, FreeMusic> music_; // a stream piece
    // A MIDI piece's own length; set while a MIDI piece is loaded.
    std::optional<double> midiSeconds_;
    std::unique_ptr<MidiSynth> synth_; // made with the first MIDI piece
    bool open_ = false;
    bool started_ = false;
    bool notifyRequested_ = false;
    unsigned notifyingPlayback_ = 0; // 0: no playback waits for its report
};

} // namespace zandrel::platform
