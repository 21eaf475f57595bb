// The board view: 64 cell images, each drawn with the code the rules give it
// and remembering it for the keyboard and a screen reader.

#include "dialogs/UDlgFace.h"
#include "platform/Dialogs.h"
#include "window/CellSpeech.h"
#include "window/FaceSet.h"
#include "window/Readout.h"
#include "window/UFormMain.h"

#include <QEvent>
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

void TFormMain::RedrawBoard() { game_.Redraw(); }

void TFormMain::ClearBoardView() {
    ImgGame_->hide();
    ShowReadout(txtLevel_, LevelTitle, {});
    ShowReadout(txtScore_, ScoreTitle, {});
    StopMusic();
}

void TFormMain::SetBoardEnabled(bool enabled) { PnlScreen_->setEnabled(enabled); }

void TFormMain::LoadFace(const QString& faceName) {
    // All 25 pictures or none: the old face set stays when one file fails.
    ilItem = LoadFaceSet(files_.ResourceFolder(), faceName, devicePixelRatioF());
    kindNames_ = &KindNamesOf(faceName);
    shownFace_ = faceName;
    faceDevicePixels_ = FaceDevicePixels(devicePixelRatioF());
}

bool TFormMain::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    const bool ratioMayHaveChanged =
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        event->type() == QEvent::DevicePixelRatioChange ||
#endif
        event->type() == QEvent::ScreenChangeInternal;
    if (ratioMayHaveChanged)
        FollowDevicePixelRatio();
    return handled;
}

// Only the pictures change: each cell keeps its code and takes that code's
// new picture, so a turn in progress goes on undisturbed.
void TFormMain::FollowDevicePixelRatio() {
    if (shownFace_.isEmpty() || FaceDevicePixels(devicePixelRatioF()) == faceDevicePixels_)
        return;
    try {
        LoadFace(shownFace_);
    } catch (const std::exception&) {
        return; // the files went away meanwhile: the faces on screen stay
    }
    for (CellImage* cell : cells_) {
        const auto code = static_cast<std::size_t>(cell->Tag());
        cell->SetPicture(code < ilItem.size() ? ilItem[code] : QPixmap());
        cell->update();
    }
    if (ImgGame_->isVisible())
        ShowBackground();
}

// The face set the settings chose. When it cannot be loaded the player is
// told why, and the first set that loads takes its place, the game's own
// sets first, so no item is ever invisible; the game's own sets are offered
// in the Face dialog again.
void TFormMain::LoadChosenFace() {
    try {
        LoadFace(FaceNames.At(FaceIndex));
        return;
    } catch (const std::exception& error) {
        platform::ShowErrorBox(QString::fromUtf8(error.what()));
    }
    const QStringList shipped = FaceNameList::BuiltIn().Names();
    for (const QString& name : shipped)
        FaceNames.Add(name);
    for (const QString& name : shipped + FaceNames.Names()) {
        try {
            LoadFace(name);
            FaceIndex = FaceNames.IndexOf(name);
            return;
        } catch (const std::exception&) {
            // the next one; the first failure was told
        }
    }
}

void TFormMain::ActFaceExecute() {
    game_.RunCommand([this] {
        const FaceChoice choice = ChooseFace(FaceNames, FaceIndex, this);
        FaceIndex = choice.KeptIndex;
        if (!choice.LoadNeeded)
            return;
        try {
            LoadFace(FaceNames.At(choice.Index));
        } catch (const std::exception&) {
            // The face on screen stays, and stays listed, so the names kept
            // for the next start always hold one that loads.
            if (!shownFace_.isEmpty())
                FaceIndex = FaceNames.Add(shownFace_);
            throw;
        }
        FaceIndex = choice.Index;
        RedrawBoard();
    });
}

} // namespace zandrel
