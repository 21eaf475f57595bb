#pragma once
// The borderless window snaps to the edges of the screen's work area when it
// is dragged close to them.

#include <QPoint>
#include <QRect>

namespace zandrel::platform {

constexpr int SnapDistance = 16;

// Where a window of `frame` geometry ends up: each edge that lies within
// `distance` pixels of the matching work-area edge is moved onto it.
QPoint SnapToWorkArea(const QRect& frame, const QRect& workArea, int distance = SnapDistance);

} // namespace zandrel::platform
