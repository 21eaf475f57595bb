// The board view: 64 cell images that each remember the code they show, so
// a redraw touches only the cells that changed.

#include "window/CellSpeech.h"
#include "window/FaceSet.h"
#include "window/Readout.h"
#include "window/UFormMain.h"

#include <QLabel>

namespace zandrel {

CellImage* TFormMain::FindCellImage(int row, int column) const {
    if (row < 1 || row > BoardSide || column < 1 || column > BoardSide)
        return nullptr;
    return cells_[CellIndex(row, column)];
}

void TFormMain::ShowCell(int row, int column, std::uint8_t code) {
    CellImage* cell = FindCellImage(row, column);
    cell->SetPicture(code < ilItem.size() ? ilItem[code] : QPixmap());
    cell->SetTag(code);
    // Only the words change here; Qt announces them when a screen reader listens.
    const QString spoken = SpokenCell(row, column, code, *kindNames_);
    cell->setAccessibleName(spoken);
    cell->setAccessibleDescription(spoken);
    cell->repaint();
    ProcessMessages();
}

int TFormMain::ShownCode(int row, int column) const { return FindCellImage(row, column)->Tag(); }

void TFormMain::SyncBoardView() {
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column) {
            const std::uint8_t code = At(game_.State.Board, row, column);
            if (FindCellImage(row, column)->Tag() != code)
                ShowCell(row, column, code);
        }
}

void TFormMain::RedrawBoard() {
    for (CellImage* cell : cells_)
        cell->SetTag(-1);
    SyncBoardView();
}

void TFormMain::ClearBoardView() {
    ImgGame_->hide();
    game_.State.Board.fill(0);
    SyncBoardView();
    ShowReadout(txtLevel_, LevelTitle, {});
    ShowReadout(txtScore_, ScoreTitle, {});
    game_.SetGauge(0);
    StopMusic();
}

void TFormMain::SetBoardEnabled(bool enabled) { PnlScreen_->setEnabled(enabled); }

void TFormMain::LoadFace(const QString& faceName) {
    // All 25 pictures or none: the old face set stays when one file fails.
    ilItem = LoadFaceSet(files_.ResourceFolder(), faceName, devicePixelRatioF());
    kindNames_ = &KindNamesOf(faceName);
}

} // namespace zandrel
