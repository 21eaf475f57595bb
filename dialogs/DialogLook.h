#pragma once
// What the game's dialogs share in their look: the font, the sunken frames
// that group their controls, and their place in the middle of the screen.

#include <QFont>
#include <QRect>
#include <QStyle>

class QFrame;
class QPushButton;
class QWidget;

namespace zandrel {

// Tahoma where installed, else DejaVu Sans; 8 points, 11 pixels high.
QFont DialogFont();

// A sunken frame drawn behind the controls it groups.
QFrame* MakeBevel(QWidget* parent, const QRect& geometry);

// Puts the message boxes' sign (SP_DialogOkButton: the tick,
// SP_DialogCancelButton: the cross) on a closing button, where the style
// shows signs on dialog buttons.
void ShowButtonSign(QPushButton& button, QStyle::StandardPixmap sign);

// The button's designed width, or more where its caption and sign need more
// room in the font in use (a translated caption may be longer).
int FittedButtonWidth(const QPushButton& button, int designedWidth);

// Moves the window to the middle of the screen it will show on.
void CentreOnScreen(QWidget& window);

} // namespace zandrel
