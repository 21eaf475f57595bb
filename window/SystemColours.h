#pragma once
// The desktop's colours as the window's design names them, taken from the
// application's palette so the game follows the user's theme.

#include <QColor>

namespace zandrel::colours {

QColor BtnFace();
QColor ActiveCaption();
QColor CaptionText();
QColor InfoBk();
QColor InfoText();
QColor Highlight();
QColor HighlightText();
QColor AppWorkSpace();
// The tool bar's face and highlight: red 226, green 225, blue 219.
QColor ToolBarFace();

} // namespace zandrel::colours
