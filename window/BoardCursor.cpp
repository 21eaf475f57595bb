#include "window/BoardCursor.h"

#include <QKeyEvent>

#include <algorithm>

namespace zandrel {

BoardCursor::BoardCursor(QWidget* board, const Cells& cells)
    : QObject(board), board_(board), cells_(cells), frame_(new FocusFrame(board)) {
    board_->installEventFilter(this);
    for (CellImage* cell : cells_)
        cell->installEventFilter(this);
    MoveTo(row_, column_);
}

void BoardCursor::TakeFocus() {
    if (board_->isEnabled())
        Cell()->setFocus(Qt::OtherFocusReason);
}

void BoardCursor::MoveTo(int row, int column) {
    CellImage* from = Cell();
    // The window's focus widget, also while the window is not active.
    const bool hadFocus = board_->window()->focusWidget() == from;
    row_ = row;
    column_ = column;
    CellImage* to = Cell();
    from->setFocusPolicy(Qt::NoFocus);
    to->setFocusPolicy(Qt::TabFocus);
    if (hadFocus)
        to->setFocus(Qt::OtherFocusReason);
    frame_->Surround(to->geometry());
}

void BoardCursor::Step(int rows, int columns) {
    MoveTo(std::clamp(row_ + rows, 1, BoardSide), std::clamp(column_ + columns, 1, BoardSide));
}

void BoardCursor::ShowFrame() {
    frame_->setVisible(keyboardInUse_ && board_->isEnabled());
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_) {
        if (event->type() == QEvent::EnabledChange)
            ShowFrame();
        return false;
    }
    // A cell being destroyed still sends events from ~QWidget, when it is no
    // longer a CellImage: the checked cast turns those away.
    auto* cell = qobject_cast<CellImage*>(watched);
    if (cell == nullptr)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // The mouse takes over: the cursor follows it out of sight.
        keyboardInUse_ = false;
        MoveTo(cell->Row(), cell->Column());
        cell->setFocus(Qt::MouseFocusReason);
        ShowFrame();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
        Step(0, -1);
        break;
    case Qt::Key_Right:
        Step(0, 1);
        break;
    case Qt::Key_Up:
        Step(-1, 0);
        break;
    case Qt::Key_Down:
        Step(1, 0);
        break;
    default:
        return false;
    }
    keyboardInUse_ = true;
    ShowFrame();
    return true;
}

} // namespace zandrel
