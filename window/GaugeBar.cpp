/*
 * Paints a progress bar in two flat colours, without the desktop style. paintEvent fills frame,
 * inside and fill in that order, and takes the fill's width from FillWidth.
 */
#include "window/GaugeBar.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zandrel {

namespace {
constexpr int Frame = 1;
}

GaugeBar::GaugeBar(const QColor& back, const QColor& fore, QWidget* parent)
    : QProgressBar(parent), back_(back), fore_(fore) {
    setTextVisible(false);
}

int GaugeBar::FillWidth() const {
    const int span = maximum() - minimum();
    // An empty range, such as 0 to 0, gives no fill and avoids dividing by zero.
    if (span <= 0)
        return 0;
    const int inside = width() - 2 * Frame;
    // 7 of 0 to 20 in a gauge 102 wide gives 35 of 100 pixels.
    const double part = static_cast<double>(value() - minimum()) / span;
    return std::clamp(static_cast<int>(std::lround(inside * part)), 0, inside);
}

void GaugeBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The later inside fill leaves this colour showing only as the frame.
    painter.fillRect(rect(), fore_);
    const QRect inside = rect().adjusted(Frame, Frame, -Frame, -Frame);
    painter.fillRect(inside, back_);
    // It fills the way the language reads: from the right in Arabic and Hebrew.
    const QRect fill(inside.topLeft(), QSize(FillWidth(), inside.height()));
    painter.fillRect(layoutDirection() == Qt::RightToLeft
                         ? fill.translated(inside.width() - fill.width(), 0)
                         : fill,
                     fore_);
}

} // namespace zandrel
