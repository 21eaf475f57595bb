#include "window/FocusFrame.h"

#include <QPainter>

namespace zandrel {

namespace {

// Three one-pixel rings, dark, light, dark, outside the cell: visible over
// the grey board, every picture and every face.
constexpr int Rings = 3;

} // namespace

FocusFrame::FocusFrame(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::Surround(const QRect& cell) {
    setGeometry(cell.adjusted(-Rings, -Rings, Rings, Rings));
    raise();
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colours[Rings] = {Qt::black, Qt::white, Qt::black};
    QRect ring = rect();
    for (const QColor& colour : colours) {
        painter.setPen(colour);
        painter.drawRect(ring.adjusted(0, 0, -1, -1));
        ring.adjust(1, 1, -1, -1);
    }
}

} // namespace zandrel
