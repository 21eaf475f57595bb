// Everything that begins, ends, steps back, stores, restores or closes a
// game, and the player's clicks on the board.

#include "fileio/FileIO.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/HandlerGuard.h"
#include "rules/BusyScope.h"
#include "rules/Roman.h"
#include "rules/SavedGame.h"
#include "window/Readout.h"
#include "window/UFormMain.h"

#include <QFile>
#include <QLabel>

#include <optional>

namespace zandrel {

namespace {

const QString ZdlFilter = QStringLiteral("Zandrel files (*.zdl)");
const QString ZdlExtension = QStringLiteral("zdl");

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

void TFormMain::RunGameCommand(const std::function<void()>& command) {
    if (game_.Busy)
        return;
    // Board clicks and other game commands wait until this one is over.
    BusyScope scope(game_.Busy);
    command();
}

void TFormMain::GameItem11Click(CellImage* cell) { game_.GameItemClick(cell->Row(), cell->Column()); }

void TFormMain::ActStartExecute() {
    RunGameCommand([this] {
        if (PnlScreen_->isEnabled() &&
            platform::AskYesNo("Are you sure to start new game?", "Confirm",
                               platform::Icon::Information, platform::Button::No) !=
                platform::Button::Yes)
            return;
        SaveSettings();
        game_.SetNewGameValues();
        ClearBoardView();
        if (IsOptionOn(Option::Sound))
            PlaySnd(Sound::NewGame, true);
        game_.StartLevel();
        boardCursor_->TakeFocus();
    });
}

void TFormMain::CompleteLevel() {
    if (IsOptionOn(Option::Sound))
        PlaySnd(Sound::LevelDone, false);
    ClearBoardView();
    const auto average = static_cast<std::uint16_t>(game_.State.Disposed / GaugeMax);
    ShowStatus("Congratulation");
    Timer1.stop();
    ShowMessage("Level " + IntToRoman(game_.State.Level) + " is completed.\r\rItem disposed: " +
                std::to_string(game_.State.Disposed) + "\rAverage: " + std::to_string(average));
    if (game_.State.Level != LastLevel) {
        game_.StartLevel();
        boardCursor_->TakeFocus();
        return;
    }
    game_.Playing = false;
    UpdateControls();
    ShowStatus("Game Over");
    if (IsOptionOn(Option::Sound))
        platform::Beep();
    ShowMessage("Game Over\r\rCongratulation! You just finished the last level of this game.");
    OfferHighScore();
    ShowHighScoreList();
}

void TFormMain::EndGame() {
    game_.Playing = false;
    ShowReadout(txtStatus_, StatusTitle, QStringLiteral("GAME OVER"), Announce::Always);
    if (IsOptionOn(Option::Sound))
        PlaySnd(Sound::GameOver, false);
    if (IsOptionOn(Option::Music))
        StopMusic();
    ShowMessage(game_.Possibilities.empty() ? "Game Over\r\rNo more possible move."
                                            : "Game Over\r\rGame stop by user.");
    if (game_.State.Level > 1)
        OfferHighScore();
    ShowHighScoreList();
    ClearBoardView();
    UpdateControls();
}

void TFormMain::ActSuicideExecute() {
    RunGameCommand([this] {
        if (platform::AskYesNo("Are you sure to suicide and stop the game?", "Suicide",
                               platform::Icon::Question,
                               platform::Button::No) == platform::Button::Yes)
            EndGame();
    });
}

void TFormMain::ActUndoExecute() {
    RunGameCommand([this] { game_.Undo(); });
}

void TFormMain::ActHintExecute() {
    RunGameCommand([this] { game_.ShowHint(); });
}

void TFormMain::ActLoadExecute() {
    RunGameCommand([this] {
        const auto path =
            platform::AskOpenFileName(this, {"Load Game", ZdlFilter, ZdlExtension, LoadFileName});
        if (!path)
            return;
        LoadFileName = *path;
        ActLoadAccept(*path);
    });
}

void TFormMain::ActLoadAccept(const QString& path) {
    if (PnlScreen_->isEnabled() &&
        platform::AskYesNo("Are you sure to load game from \"" + path + "\"?", "Confirm",
                           platform::Icon::Information,
                           platform::Button::No) != platform::Button::Yes)
        return;
    SaveSettings();
    // The file is read and checked whole before anything of the running game changes.
    const std::string file = LocalPath(path);
    const std::optional<GameState> record = SavedGameFromBytes(ReadFilePrefix(file, GameStateSize));
    if (!record)
        throw FileError("\"" + file + "\" is not a saved game.");
    game_.AdoptLoadedRecord(*record);
    if (IsOptionOn(Option::Background))
        ShowBackground();
    if (IsOptionOn(Option::Sound))
        PlaySnd(Sound::NewGame, true);
    ShowStatus("Game Loaded");
    boardCursor_->TakeFocus();
    if (IsOptionOn(Option::Music))
        PlayMusic();
    SaveFileName = path;
}

void TFormMain::ActSaveAsExecute() {
    RunGameCommand([this] {
        const auto path = platform::AskSaveFileName(
            this, {"Save Game As", ZdlFilter, ZdlExtension, SaveFileName});
        if (!path)
            return;
        SaveFileName = *path;
        ActSaveAsAccept(*path);
    });
}

void TFormMain::ActSaveAsAccept(const QString& path) {
    const SavedGameBytes bytes = BytesOfSavedGame(game_.RecordForSave());
    WriteFileAtomically(LocalPath(path), bytes.data(), bytes.size());
    ShowStatus("Game Saved");
    LoadFileName = path;
}

bool TFormMain::FormCloseQuery() {
    if (!game_.Playing)
        return true;
    return platform::AskYesNo("Are you sure to quit?", "Confirm", platform::Icon::Information,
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
