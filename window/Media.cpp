// Sound effects, the level's music and its background picture.

#include "UFormMain.h"

#include <QLabel>

namespace zandrel {

void TFormMain::PlaySnd(Sound, bool) {}

void TFormMain::ShowBackground() {}

void TFormMain::PlayMusic() {}

void TFormMain::StopMusic() {}

} // namespace zandrel
