// The window's settings as the shared settings file keeps them: position,
// options, face sets, the last file and the speed.

#include "dialogs/Settings.h"
#include "dialogs/UKestrum.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowSystem.h"
#include "window/UFormMain.h"

#include <QGuiApplication>
#include <QScreen>

namespace zandrel {

SettingsValues TFormMain::CurrentSettings() const {
    SettingsValues current;
    const QPoint position = positionKept_.value_or(pos());
    current.Left = position.x();
    current.Top = position.y();
    current.Background = ActBackground->isChecked();
    current.Sound = ActSound->isChecked();
    current.Music = ActMusic->isChecked();
    current.FastMovement = ActFastMovement->isChecked();
    current.FaceNames = FaceNames;
    current.FaceIndex = FaceIndex;
    current.LastFileName = LoadFileName;
    current.NormalSpeed = Timer1.interval();
    return current;
}

void TFormMain::ReadSettings() {
    const SettingsValues read =
        zandrel::ReadSettings(files_.SettingsFile, AppTitle(), CurrentSettings());
    if (platform::GamePlacesWindows()) {
        move(read.Left, read.Top);
        KeepOnScreen();
    } else {
        // The compositor placed the window; the saved position waits,
        // unchanged, for the next session that places windows itself.
        positionKept_ = QPoint(read.Left, read.Top);
    }
    // Setting the checked states runs no option's handler.
    ActBackground->setChecked(read.Background);
    ActSound->setChecked(read.Sound);
    ActMusic->setChecked(read.Music);
    ActFastMovement->setChecked(read.FastMovement);
    FaceNames = read.FaceNames;
    FaceIndex = read.FaceIndex;
    LoadFileName = read.LastFileName;
    SaveFileName = LoadFileName;
    Timer1.setInterval(read.NormalSpeed);
}

// A file that cannot be written never stops a new game, a load or closing:
// each file is written on its own, and the player is told once a session.
void TFormMain::SaveSettings() {
    unwritable_.Attempt(files_.HighScoreFile, [this] {
        SaveSharedHighScores(files_.HighScoreFile, HighScores, HighScoreChanged);
    });
    unwritable_.Attempt(files_.SettingsFile,
                        [this] { WriteSettings(files_.SettingsFile, AppTitle(), CurrentSettings()); });
    unwritable_.TellNew();
}

// A saved position on no current screen (another monitor, a larger one)
// brings the window back whole onto the nearest; one that fits is kept.
void TFormMain::KeepOnScreen() {
    std::vector<platform::ScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back({screen->geometry(), screen->availableGeometry()});
    move(platform::PlaceOnScreens(frameGeometry(), screens));
}

} // namespace zandrel
