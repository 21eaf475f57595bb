// The settings file, the high-score table, the face dialog and the About box
// as the window uses them.

#include "platform/DateTime.h"
#include "dialogs/Settings.h"
#include "dialogs/UDlgFace.h"
#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"
#include "window/UFormMain.h"
#include "dialogs/UKestrum.h"

namespace zandrel {

// Gathers the settings from the live window; SaveSettings writes this snapshot, and ReadSettings
// hands it to the reader along with the file.
SettingsValues TFormMain::CurrentSettings() const {
    SettingsValues current;
    current.Left = x();
    current.Top = y();
    current.Background = ActBackground->isChecked();
    current.Sound = ActSound->isChecked();
    current.Music = ActMusic->isChecked();
    current.FastMovement = ActFastMovement->isChecked();
    current.FaceNames = FaceNames;
    current.FaceIndex = FaceIndex;
    current.LastFileName = LoadFileName;
    // The speed is kept as the timer's interval, so code that changes the interval also changes
    // the speed that gets saved.
    current.NormalSpeed = Timer1.interval();
    return current;
}

// Restores states only: loading the face is left to the caller, as is starting music or showing
// the background.
void TFormMain::ReadSettings() {
    const SettingsValues read =
        zandrel::ReadSettings(files_.SettingsFile, AppTitle(), CurrentSettings());
    move(read.Left, read.Top);
    // Setting the checked states runs no option's handler.
    ActBackground->setChecked(read.Background);
    ActSound->setChecked(read.Sound);
    ActMusic->setChecked(read.Music);
    ActFastMovement->setChecked(read.FastMovement);
    FaceNames = read.FaceNames;
    FaceIndex = read.FaceIndex;
    LoadFileName = read.LastFileName;
    // Only the load name is stored, so both file dialogs start from it after a restart.
    SaveFileName = LoadFileName;
    Timer1.setInterval(read.NormalSpeed);
}

void TFormMain::SaveSettings() {
    // Scores go first; if storing them throws, the settings are not written.
    SaveSharedHighScores(files_.HighScoreFile, HighScores, HighScoreChanged);
    WriteSettings(files_.SettingsFile, AppTitle(), CurrentSettings());
}

void TFormMain::OfferHighScore() {
    const int rank = HighScoreRank(HighScores, game_.State.Score);
    if (rank == 0)
        return;
    const QString name = AskHighScoreName(rank, this).left(16);
    // An empty name ends the entry before the table is touched.
    if (name.isEmpty())
        return;
    const HighScoreEntry entry =
        MakeHighScoreEntry(name, game_.State.Level, game_.State.Score, platform::NowInDays());
    InsertHighScore(HighScores, entry);
    // The entry is recorded as a change as well as inserted, since saving takes both the table and
    // the changes.
    HighScoreChanged.Added(entry);
    SaveSharedHighScores(files_.HighScoreFile, HighScores, HighScoreChanged);
}

void TFormMain::ShowHighScoreList() { ActHighScoresExecute(); }

void TFormMain::ActHighScoresExecute() { ShowHighScores(HighScores, this); }

void TFormMain::ActFaceExecute() {
    RunGameCommand([this] {
        const FaceChoice choice = ChooseFace(FaceNames, FaceIndex, this);
        // Set before the early return, so the kept index applies even when no face has to be
        // loaded.
        FaceIndex = choice.KeptIndex;
        if (!choice.LoadNeeded)
            return;
        LoadFace(FaceNames.At(choice.Index));
        // The index moves to the new face only once LoadFace has returned; if that throws, it
        // stays at KeptIndex and the board is not redrawn.
        FaceIndex = choice.Index;
        RedrawBoard();
    });
}

void TFormMain::ActAboutExecute() {
    ShowAbout("It is just a stupid game to help you killing time.\rSimply arrange the at least "
              "three same items into vertical or \rhorizontal rows by swapping two adjacent ones. "
              "Enjoy!",
              2002, 2003);
}

} // namespace zandrel
