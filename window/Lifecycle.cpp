// The window's side of a game's life: the questions before a new game, a
// load or giving up, the level's report and the game's end as the window
// shows them, the saved-game file, the close question, and the player's
// clicks on the board.

#include "fileio/FileIO.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/HandlerGuard.h"
#include "rules/Roman.h"
#include "rules/SavedGame.h"
#include "window/DragSwap.h"
#include "window/Readout.h"
#include "window/UFormMain.h"

#include <QFile>
#include <QLabel>

#include <optional>

namespace zandrel {

namespace {

const QString ZdlExtension = QStringLiteral("zdl");

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

QString TFormMain::ZdlFilter() {
    //: File type filter of the Load and Save dialogs; keep "(*.zdl)".
    return tr("Zandrel files (*.zdl)");
}

void TFormMain::GameItem11Click(CellImage* cell) { game_.GameItemClick(cell->Row(), cell->Column()); }

// A drag clicks its first cell as it begins, unless that item is the one
// selected already: the drag then swaps it rather than letting it go.
void TFormMain::CellDragStarted(CellImage* from) {
    const bool selectedAlready = game_.SelCount() == 1 &&
                                 game_.Selected(0).X == from->Column() &&
                                 game_.Selected(0).Y == from->Row();
    if (!selectedAlready)
        from->Activate();
}

// Released on a neighbour, a drag clicks that one too, as a second click would.
void TFormMain::CellDragReleased(CellImage* from, QPoint point) {
    if (const std::optional<BoardCell> to = DragTarget({from->Row(), from->Column()}, point))
        FindCellImage(to->Row, to->Column)->Activate();
}

void TFormMain::ActStartExecute() {
    game_.RunCommand([this] {
        if (PnlScreen_->isEnabled() &&
            platform::AskYesNo(tr("Are you sure to start new game?"), tr("Confirm"),
                               platform::Icon::Information, platform::Button::No) !=
                platform::Button::Yes)
            return;
        SaveSettings();
        game_.NewGame();
    });
}

void TFormMain::ShowLevelReport(const GameText& report) {
    ShowStatus(ZANDREL_TEXT("StatusLine", "Congratulation"));
    // "Congratulation" stays while the report is read.
    Timer1.stop();
    ShowMessage(report);
}

void TFormMain::LevelStarted() { boardCursor_->TakeFocus(); }

void TFormMain::ShowGameOver() {
    ShowReadout(txtStatus_, tr(StatusTitle), tr("GAME OVER"), Announce::Always);
}

void TFormMain::ActSuicideExecute() {
    game_.RunCommand([this] {
        if (platform::AskYesNo(tr("Are you sure to suicide and stop the game?"), tr("Suicide"),
                               platform::Icon::Question,
                               platform::Button::No) == platform::Button::Yes)
            game_.GiveUp();
    });
}

void TFormMain::ActUndoExecute() {
    game_.RunCommand([this] { game_.Undo(); });
}

void TFormMain::ActHintExecute() {
    game_.RunCommand([this] { game_.ShowHint(); });
}

void TFormMain::ActLoadExecute() {
    game_.RunCommand([this] {
        const auto path = platform::AskOpenFileName(
            this, {tr("Load Game"), ZdlFilter(), ZdlExtension, LoadFileName});
        if (path)
            LoadChosenFile(*path);
    });
}

void TFormMain::OpenSavedGame(const std::string& file) {
    platform::Guarded([&] {
        game_.RunCommand([&] {
            // Shown as well as the name's bytes allow; read by the bytes themselves.
            LoadFileName = QFile::decodeName(file.c_str());
            LoadSavedGame(LoadFileName, file);
        });
    });
}

void TFormMain::LoadChosenFile(const QString& path) {
    LoadFileName = path;
    ActLoadAccept(path);
}

void TFormMain::ActLoadAccept(const QString& path) { LoadSavedGame(path, LocalPath(path)); }

void TFormMain::LoadSavedGame(const QString& path, const std::string& file) {
    if (PnlScreen_->isEnabled() &&
        platform::AskYesNo(tr("Are you sure to load game from \"%1\"?").arg(platform::PathInText(path)), tr("Confirm"),
                           platform::Icon::Information,
                           platform::Button::No) != platform::Button::Yes)
        return;
    SaveSettings();
    // The file is read and checked whole before anything of the running game changes.
    std::optional<GameState> record;
    try {
        record = SavedGameFromBytes(ReadFilePrefix(file, GameStateSize));
    } catch (const FileError& error) {
        //: %1 is the saved game's path, %2 why it cannot be read.
        throw FileError(tr("The game could not be read from \"%1\": %2.")
                            .arg(platform::PathInText(path), platform::TranslatedError(error.what()))
                            .toStdString());
    }
    if (!record)
        throw FileError(tr("\"%1\" is not a saved game.").arg(platform::PathInText(path)).toStdString());
    game_.Load(*record);
    if (IsOptionOn(Option::Background))
        ShowBackground();
    if (IsOptionOn(Option::Sound))
        PlaySnd(Sound::NewGame, true);
    ShowStatus(ZANDREL_TEXT("StatusLine", "Game Loaded"));
    boardCursor_->TakeFocus();
    if (IsOptionOn(Option::Music))
        PlayMusic();
    SaveFileName = path;
}

void TFormMain::ActSaveAsExecute() {
    game_.RunCommand([this] {
        const auto path = platform::AskSaveFileName(
            this, {tr("Save Game As"), ZdlFilter(), ZdlExtension, SaveFileName});
        if (!path)
            return;
        SaveFileName = *path;
        ActSaveAsAccept(*path);
    });
}

void TFormMain::ActSaveAsAccept(const QString& path) {
    const SavedGameBytes bytes = BytesOfSavedGame(game_.RecordForSave());
    WriteFileAtomically(LocalPath(path), bytes.data(), bytes.size());
    ShowStatus(ZANDREL_TEXT("StatusLine", "Game Saved"));
    LoadFileName = path;
}

bool TFormMain::FormCloseQuery() {
    if (!game_.Playing())
        return true;
    return platform::AskYesNo(tr("Are you sure to quit?"), tr("Confirm"), platform::Icon::Information,
                              platform::Button::Yes) == platform::Button::Yes;
}

void TFormMain::FormClose() {
    if (IsOptionOn(Option::Sound))
        PlaySnd(Sound::Exit, false);
    if (IsOptionOn(Option::Music))
        StopMusic();
    // The window closes even when the settings cannot be written; the error
    // box has said why.
    platform::Guarded([this] { SaveSettings(); });
}

} // namespace zandrel
