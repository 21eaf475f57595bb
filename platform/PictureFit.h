#pragma once
// Where a background picture goes in its frame: scaled up or down to fit
// without distortion, and centred.

#include <QRect>
#include <QSize>

namespace zandrel::platform {

// The rectangle inside a frame of `frame` size (origin 0, 0) that shows a
// picture of `picture` size; an empty rectangle for an empty picture.
QRect FitCentred(QSize picture, QSize frame);

} // namespace zandrel::platform
