#include "CellImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace zandrel {

CellImage::CellImage(int row, int column, QWidget* parent)
    : QWidget(parent), row_(row), column_(column) {
    setObjectName(QStringLiteral("GameItem%1%2").arg(row).arg(column));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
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
        emit Clicked(this);
}

} // namespace zandrel
