#pragma once
// Where the game finds its resources and keeps its files.

#include <QString>

namespace zandrel::platform {

// The executable's folder, with a trailing '/'.
QString ExecutableFolder();
// The resource folder beside the executable, with a trailing '/'.
QString ResourceFolder();
// The folder of the shared settings file: $windir when set, otherwise the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config); never '/'.
QString SettingsFolder();

} // namespace zandrel::platform
