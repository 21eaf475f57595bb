#pragma once
// One cell of the board: shows the bitmap of its code, keeps that code in its
// Tag (-1 when it must be redrawn) and reports clicks. With the keyboard
// focus, Space or Enter on it is the same click. A press dragged past the
// desktop's drag distance reports the drag's start at once and where it is
// released, so the board can select the item and click the neighbour it ends on.

#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace zandrel {

class CellImage : public QWidget {
    Q_OBJECT
public:
    CellImage(int row, int column, QWidget* parent);

    int Row() const { return row_; }
    int Column() const { return column_; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    // The picture drawn for the current code; a null pixmap draws nothing.
    void SetPicture(const QPixmap& picture);
    // Clicks the cell as the player does: by mouse, key or assistive
    // technology. A disabled board (no game running) takes no click.
    void Activate() {
        if (isEnabled())
            emit Clicked(this);
    }

signals:
    void Clicked(zandrel::CellImage* cell);
    // A press on this cell moved past the drag distance.
    void DragStarted(zandrel::CellImage* cell);
    // A drag from this cell ended at `point` of the board panel.
    void DragReleased(zandrel::CellImage* cell, QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int row_;
    int column_;
    int tag_ = -1;
    bool pressed_ = false;
    bool dragging_ = false; // the press moved past the drag distance
    QPoint pressedAt_;
    QPixmap picture_;
};

} // namespace zandrel
