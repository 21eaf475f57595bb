// The About box with the game's own words.

#include "dialogs/UKestrum.h"
#include "window/UFormMain.h"

#include <QCoreApplication>

namespace zandrel {

void TFormMain::ActAboutExecute() {
    //: The game's description in the About box, with its line breaks.
    ShowAbout(QCoreApplication::translate(
                  "About", "It is just a stupid game to help you killing time.\rSimply arrange the "
                           "at least three same items into vertical or \rhorizontal rows by "
                           "swapping two adjacent ones. Enjoy!"),
              2002, 2003);
}

} // namespace zandrel
