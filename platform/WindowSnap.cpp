#include "platform/WindowSnap.h"

#include <cstdlib>

namespace zandrel::platform {

namespace {
// One axis: the start snaps to the area's start, else the end to its end.
int SnapAxis(int start, int length, int areaStart, int areaLength, int distance) {
    if (std::abs(start - areaStart) <= distance)
        return areaStart;
    const int end = start + length;
    const int areaEnd = areaStart + areaLength;
    if (std::abs(end - areaEnd) <= distance)
        return areaEnd - length;
    return start;
}
} // namespace

QPoint SnapToWorkArea(const QRect& frame, const QRect& workArea, int distance) {
    return {SnapAxis(frame.x(), frame.width(), workArea.x(), workArea.width(), distance),
            SnapAxis(frame.y(), frame.height(), workArea.y(), workArea.height(), distance)};
}

} // namespace zandrel::platform
