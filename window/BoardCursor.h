#pragma once
// The keyboard's place on the board. The arrow keys move it one cell and
// stop at the edges; the cell under it is the board's one Tab stop and holds
// the keyboard focus while the board has it, so Space and Enter click that
// cell and a screen reader follows it. Its frame shows only while a game is
// in play and the keyboard is in use: a click with the mouse hides it, the
// next arrow key shows it again. It never touches the board's codes.

#include "window/CellImage.h"
#include "window/FocusFrame.h"
#include "rules/GameState.h"

#include <QObject>

#include <array>

namespace zandrel {

class BoardCursor : public QObject {
    Q_OBJECT
public:
    using Cells = std::array<CellImage*, CellCount>;
    // The board is the panel that holds the cells; it is locked (disabled)
    // while no game is in play.
    BoardCursor(QWidget* board, const Cells& cells);

    int Row() const { return row_; }
    int Column() const { return column_; }
    bool FrameShown() const { return frame_->isVisible(); }
    CellImage* Cell() const { return cells_[CellIndex(row_, column_)]; }

    // Gives the keyboard focus to the cell under the cursor, when the board
    // is in play.
    void TakeFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveTo(int row, int column);
    void Step(int rows, int columns);
    void ShowFrame();

    QWidget* board_;
    Cells cells_;
    FocusFrame* frame_;
    int row_ = 1;
    int column_ = 1;
    bool keyboardInUse_ = false;
};

} // namespace zandrel
