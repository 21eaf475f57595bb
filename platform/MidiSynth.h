#pragma once
// The synthesiser of the MIDI music: FluidSynth with a General MIDI bank.
// It is made once, on a helper thread, when the first piece wants it, and
// serves every piece after that; only the instruments a piece uses are
// loaded. The audio thread pulls the music from it; a piece ends with a
// short fade at its own length instead of the silence a synthesiser lets
// ring after the last note.
//
// Needs the audio libraries loaded (LoadAudioLibrary).

#include <QByteArray>

#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace zandrel::platform {

class MidiSynth {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kFadeMilliseconds = 400;

    MidiSynth();
    ~MidiSynth();
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    // Starts the standard MIDI data from its beginning; the music fades out
    // from `seconds` on. `playback` names this playing in Render's report.
    // Until the synthesiser is ready the piece waits in silence.
    void Start(const QByteArray& midi, double seconds, unsigned playback);
    // Silences the piece at once; true when one was playing.
    bool Stop();
    bool Playing();

    // Fills `frames` frames of interleaved 16-bit stereo at kSampleRate,
    // silence when nothing plays; runs on the audio thread. Returns the
    // playback that came to its end in these frames.
    std::optional<unsigned> Render(std::int16_t* out, int frames);

private:
    void Build();
    void StartPlayer();
    void StopPlayer();

    std::mutex lock_; // the synthesiser and the piece, between the threads
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    bool built_ = false; // the helper is done: synth_ is usable, or null when it failed
    QByteArray piece_;
    bool playing_ = false;
    unsigned playback_ = 0;
    std::int64_t framesPlayed_ = 0;
    std::int64_t fadeFrame_ = 0;
    std::thread building_;
};

} // namespace zandrel::platform
