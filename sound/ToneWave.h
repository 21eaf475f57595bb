#pragma once
// A sine tone as the bytes of a WAV file (16-bit mono PCM), with short fades
// at both ends so it starts and stops without a click.

#include <QByteArray>

namespace zandrel::sound {

QByteArray ToneWave(double frequency, int milliseconds);

} // namespace zandrel::sound
