#pragma once
// Which General MIDI bank the music plays through, and at what gain.
//
// The game's music is balanced for two banks: FluidR3_GM (148 MB, of which
// dynamic sample loading keeps only the instruments a piece plays), the
// fuller one, where its package is installed, else the small TimGM6mb the
// game depends on. FluidR3 renders the pieces about 0.4 dB louder on
// average, which its gain takes back, so the music sits in the mix the same
// with either. A bank the user names in SDL_SOUNDFONTS (a list separated by
// ':') wins, at full gain, and the system's default bank is the last resort.

#include <QByteArray>

#include <functional>
#include <optional>

namespace zandrel::sound {

struct SoundBank {
    QByteArray path;
    double gain; // the synthesiser's gain for it
};

inline constexpr char kFullerSoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
inline constexpr char kGameSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
inline constexpr char kSystemSoundFont[] = "/usr/share/sounds/sf2/default-GM.sf2";
inline constexpr double kFullerSoundFontGain = 0.95;

// The first readable bank of those named in `named` (SDL_SOUNDFONTS's
// value), FluidR3, TimGM6mb and the system's default; none when none is.
std::optional<SoundBank> ChooseSoundBank(const QByteArray& named,
                                         const std::function<bool(const QByteArray&)>& readable);

// The bank for this process: SDL_SOUNDFONTS and the files as they are.
std::optional<SoundBank> ChosenSoundBank();

} // namespace zandrel::sound
