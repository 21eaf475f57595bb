#pragma once
// A window placed where no screen is (a position saved on a larger or a
// second monitor, or typed by hand) is brought back whole onto the nearest
// screen: a borderless window has no title bar to pull it back by.

#include <QPoint>
#include <QRect>

#include <vector>

namespace zandrel::platform {

struct ScreenArea {
    QRect Geometry; // the whole screen
    QRect WorkArea; // without the desktop's panels
};

// Where a window of `frame` geometry belongs. A window that lies wholly on
// one screen stays exactly where it is; otherwise it moves into the work area
// of the screen nearest to its centre, as little as it must. A window larger
// than that work area keeps its caption bar on it: its top at the work area's
// top, and, when wider, its right end (the close button) at the work area's
// right. No screens: it stays.
QPoint PlaceOnScreens(const QRect& frame, const std::vector<ScreenArea>& screens);

} // namespace zandrel::platform
