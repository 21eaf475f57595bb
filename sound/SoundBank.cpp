/*
 * Lists the candidate banks in order of preference and takes the first with a non-empty path that
 * the caller's test accepts; ChosenSoundBank supplies the environment and a file check.
 */
#include "sound/SoundBank.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QList>

namespace zandrel::sound {

namespace {

constexpr double kFullGain = 1.0;

} // namespace

std::optional<SoundBank> ChooseSoundBank(const QByteArray& named,
                                         const std::function<bool(const QByteArray&)>& readable) {
    QList<SoundBank> candidates;
    // Splitting "a::b" gives an empty middle entry, and an unset variable a single empty one; the
    // loop below skips both.
    for (const QByteArray& path : named.split(':'))
        candidates.append({path, kFullGain});
    candidates.append({{kFullerSoundFont, kFullerSoundFontGain},
                       {kGameSoundFont, kFullGain},
                       {kSystemSoundFont, kFullGain}});
    for (const SoundBank& bank : candidates)
        if (!bank.path.isEmpty() && readable(bank.path))
            return bank;
    return std::nullopt;
}

std::optional<SoundBank> ChosenSoundBank() {
    return ChooseSoundBank(qgetenv("SDL_SOUNDFONTS"), [](const QByteArray& path) {
        return QFileInfo(QString::fromLocal8Bit(path)).isReadable();
    });
}

} // namespace zandrel::sound
