#pragma once
// The keyboard cursor on the board: a thin frame drawn around one cell, over
// whatever the cell and the background show. It takes no clicks and no focus.

#include <QWidget>

namespace zandrel {

class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* board);

    // Frames the given cell's rectangle (in the board's coordinates).
    void Surround(const QRect& cell);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zandrel
