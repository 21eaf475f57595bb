#include "window/CellImage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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

void CellImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

// A click is a press and a release on the same cell, as a player expects.
void CellImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void CellImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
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
