#pragma once
// The synthesiser of the MIDI music: FluidSynth with a General MIDI bank.
// It is made once, on a helper thread, when the first piece wants it (the
// library is loaded there too), and serves every piece after that; only the
// instruments a piece uses are loaded. The music's renderer pulls the music
// from it.
//
// A piece that repeats starts again at its first tick the moment it ends:
// the synthesiser is not reset, so the notes still sounding ring on into
// the new start. A piece that does not repeat ends with a short fade at its
// own length instead of the silence a synthesiser lets ring after the last
// note.

#include <QByteArray>

#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace zandrel::sound {

struct SynthLibrary;

// A pass of a piece came to its end in the block just rendered.
struct PieceEnd {
    unsigned playback; // as given to Start
    bool repeats;      // it goes on from its beginning; otherwise it is over
};

class MidiSynth {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kFadeMilliseconds = 400;

    MidiSynth();
    ~MidiSynth();
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    // Starts the standard MIDI data from its beginning; a pass lasts
    // `seconds`. `playback` names this playing in Render's report. Until the
    // synthesiser is ready the piece waits in silence.
    void Start(const QByteArray& midi, double seconds, unsigned playback);
    // Silences the piece at once; true when one was playing.
    bool Stop();
    bool Playing();

    // Writes `frames` frames of interleaved stereo at kSampleRate into
    // `out`, silence when nothing plays; runs on the music's renderer. With
    // `repeat`, a pass that ends goes on from the beginning. Returns the end
    // of a pass in these frames.
    std::optional<PieceEnd> Render(float* out, int frames, bool repeat);

private:
    void Build();
    void StartPlayer();
    void StopPlayer();
    void Fade(float* out, int frames) const;

    std::mutex lock_; // the synthesiser and the piece, between the threads
    const SynthLibrary* library_ = nullptr;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    bool playerBegun_ = false; // the player has rendered its first block
    bool built_ = false;       // the helper is done: synth_ is usable, or null when it failed
    QByteArray piece_;
    bool playing_ = false;
    unsigned playback_ = 0;
    std::int64_t passFrames_ = 0;          // the length of one pass
    std::int64_t framesPlayed_ = 0;        // into the current pass
    std::optional<std::int64_t> fadeFrom_; // into the current pass, once the last pass fades
    std::thread building_;
};

} // namespace zandrel::sound
