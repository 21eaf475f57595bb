// The window's settings as the shared settings file keeps them: position,
// options, face sets, the last file and the speed.

#include "dialogs/Settings.h"
#include "dialogs/UKestrum.h"
#include "window/UFormMain.h"

namespace zandrel {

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
    current.NormalSpeed = Timer1.interval();
    return current;
}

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
    SaveFileName = LoadFileName;
    Timer1.setInterval(read.NormalSpeed);
}

void TFormMain::SaveSettings() {
    SaveSharedHighScores(files_.HighScoreFile, HighScores, HighScoreChanged);
    WriteSettings(files_.SettingsFile, AppTitle(), CurrentSettings());
}

} // namespace zandrel
