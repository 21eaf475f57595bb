#pragma once
// Where the game finds its resources and keeps its files.

#include <QString>

namespace zandrel::platform {

// The executable's folder, with a trailing '/'.
QString ExecutableFolder();
// The folder that holds the resource folder ZandrelRes, with a trailing '/':
// the executable's folder when ZandrelRes lies beside it (the build folder, a
// copied game), else "../share/zandrel/" of an installed tree, found from the
// executable so the tree can be moved; the executable's folder when neither
// holds it, so the game reports the missing files there.
QString ResourceHome(const QString& executableFolder);
// The folder of the high-score file, with a trailing '/': the executable's
// folder when this user may write into it and the game runs from there (no
// installed tree, whose bin/ is no place for data even where root or a
// ~/.local prefix could write it), else the game's data folder,
// $XDG_DATA_HOME/zandrel/ (~/.local/share/zandrel/), which the save creates.
QString ScoreFolder(const QString& executableFolder);
// The folder of the shared settings file: $windir when set, otherwise the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config); never '/'.
QString SettingsFolder();

} // namespace zandrel::platform
