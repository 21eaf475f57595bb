#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace zandrel::platform {

namespace {

// The squared distance from a point to a rectangle, 0 inside it.
std::int64_t DistanceSquared(const QPoint& point, const QRect& rect) {
    // 64 bits wide, as the square of an offset above 46340 no longer fits an int.
    const std::int64_t dx = point.x() < rect.left()    ? rect.left() - point.x()
                            : point.x() > rect.right() ? point.x() - rect.right()
                                                       : 0;
    const std::int64_t dy = point.y() < rect.top()      ? rect.top() - point.y()
                            : point.y() > rect.bottom() ? point.y() - rect.bottom()
                                                        : 0;
    return dx * dx + dy * dy;
}

// The start of a span of `length` moved into [low, high] as little as it must.
// A span longer than that keeps the end `kept` (its start or its end) inside.
enum class Kept { Start, End };
int Within(int start, int length, int low, int high, Kept kept) {
    if (length > high - low + 1)
        return kept == Kept::Start ? low : high - length + 1;
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

QPoint PlaceOnScreens(const QRect& frame, const std::vector<ScreenArea>& screens) {
    if (screens.empty())
        return frame.topLeft();
    for (const ScreenArea& screen : screens)
        if (screen.Geometry.contains(frame))
            return frame.topLeft();
    const auto nearest = std::min_element(
        screens.begin(), screens.end(), [&](const ScreenArea& a, const ScreenArea& b) {
            return DistanceSquared(frame.center(), a.Geometry) <
                   DistanceSquared(frame.center(), b.Geometry);
        });
    const QRect area = nearest->WorkArea.isValid() ? nearest->WorkArea : nearest->Geometry;
    // Too wide, the right end stays, where the close button is; too tall, the
    // top stays, the caption bar.
    return {Within(frame.x(), frame.width(), area.left(), area.right(), Kept::End),
            Within(frame.y(), frame.height(), area.top(), area.bottom(), Kept::Start)};
}

} // namespace zandrel::platform
