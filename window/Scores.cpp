// The settings file and the high-score table as the window uses them.

#include "UFormMain.h"

namespace zandrel {

void TFormMain::SaveSettings() {}

void TFormMain::OfferHighScore() {}

void TFormMain::ShowHighScoreList() {}

} // namespace zandrel
