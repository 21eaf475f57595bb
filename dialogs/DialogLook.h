#pragma once
// What the game's dialogs share in their look: the font, the sunken frames
// that group their controls, and their place in the middle of the screen.

#include <QFont>
#include <QRect>

class QFrame;
class QWidget;

namespace zandrel {

// Tahoma where installed, else DejaVu Sans; 8 points, 11 pixels high.
QFont DialogFont();

// A sunken frame drawn behind the controls it groups.
QFrame* MakeBevel(QWidget* parent, const QRect& geometry);

// Moves the window to the middle of the screen it will show on.
void CentreOnScreen(QWidget& window);

} // namespace zandrel
