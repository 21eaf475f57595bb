#include "window/CellImage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zandrel {

CellImage::CellImage(int row, int column, QWidget* parent)
    : QWidget(parent), row_(row), column_(column) {
    setObjectName(QStringLiteral("GameItem%1%2").arg(row).arg(column));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // Only the cell under the board's cursor is a Tab stop (BoardCursor).
    setFocusPolicy(Qt::NoFocus);
}

void CellImage::SetPicture(const QPixmap& picture) { picture_ = picture; }

// A picture made for the screen's pixels (a face of FaceDevicePixels) is
// drawn pixel for pixel from the device pixel nearest the cell's corner: at
// a fractional scale the cell starts between two pixels, and resampling it
// there would blur the whole face by half a pixel. Any other picture is
// scaled smoothly into the cell.
void CellImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // The scale from the cell's pixels to the device's: the screen's ratio,
    // or that of whatever the cell is rendered into.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (picture_.size() != devicePixels || toDevice.type() > QTransform::TxScale ||
        toDevice.m22() != ratio) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
        return;
    }
    // Drawn in device pixels, counted from the cell's corner.
    const QPointF corner = toDevice.map(QPointF(0, 0));
    const QPointF nearest(std::round(corner.x()), std::round(corner.y()));
    painter.setTransform(QTransform::fromTranslate(corner.x(), corner.y()) * toDevice.inverted());
    QPixmap pixels = picture_;
    pixels.setDevicePixelRatio(1.0);
    painter.drawPixmap(nearest - corner, pixels);
}

// A click is a press and a release on the same cell, as a player expects.
// A press that moves past the drag distance starts a drag at once, and its
// release tells the board where the drag ended.
void CellImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        dragging_ = false;
        pressedAt_ = event->position().toPoint();
    }
    event->accept();
}

void CellImage::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!pressed_ || dragging_ ||
        (event->position().toPoint() - pressedAt_).manhattanLength() <
            QApplication::startDragDistance())
        return;
    dragging_ = true;
    if (isEnabled())
        emit DragStarted(this);
}

void CellImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool left = pressed_ && event->button() == Qt::LeftButton;
    const bool dragged = left && dragging_;
    pressed_ = false;
    dragging_ = false;
    event->accept();
    if (dragged)
        emit DragReleased(this, mapToParent(event->position().toPoint()));
    else if (left && rect().contains(event->position().toPoint()))
        Activate();
}

// Space and Enter click the cell; a held key clicks once. Everything else,
// the arrow keys and the window's shortcuts included, goes on as usual.
void CellImage::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        if (!event->isAutoRepeat())
            Activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zandrel
