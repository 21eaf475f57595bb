#pragma once
// The window's own pictures, drawn as vectors so they stay crisp at any
// screen density: the tool bar's images, the program's icon, the two
// caption-button glyphs, the dialog buttons' glyphs and the message boxes'
// signs.

#include <QIcon>

namespace zandrel {

// The tool bar images by their index in the menu image list:
// 0 load, 1 save, 3 start, 4 hint, 6 high scores, 7 exit, 9 about,
// 10 suicide, 11 undo, 12 face. Other indexes give an empty icon.
QIcon MenuIcon(int index);

QIcon ProgramIcon();
QIcon MinimizeGlyph();
QIcon CloseGlyph();
QIcon AcceptGlyph();
QIcon DeclineGlyph();
QIcon InformationSign();
QIcon QuestionSign();
QIcon WarningSign();
QIcon CriticalSign();

} // namespace zandrel
