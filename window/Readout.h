#pragma once
// The status line and the level and score displays as a screen reader hears
// them: each is named "<title>: <text>", and the name is announced to
// assistive technologies when it changes.

class QLabel;
class QString;

namespace zandrel {

enum class Announce {
    OnChange, // a display refreshed with the same text stays quiet
    Always,   // a message the player must hear again, such as a second refused swap
};

// Shows the text in the display and names it after its title and the text;
// an empty display is named by its title alone.
void ShowReadout(QLabel* display, const QString& title, const QString& text,
                 Announce announce = Announce::OnChange);

} // namespace zandrel
