#pragma once
// The game's icons for the desktop, in the hicolor icon theme's layout: the
// program's for the menus, and its saved games' for the file manager.

#include <string>

namespace zandrel::resgen {

// The pixel sizes written as PNG besides the scalable SVG.
inline constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Writes <hicolorFolder>/scalable/apps/<programName>.svg and
// <hicolorFolder>/<N>x<N>/apps/<programName>.png for every size, and the same
// for the saved games' icon in mimetypes/ as <savedGameName>.
void WriteIconFiles(const std::string& hicolorFolder, const std::string& programName,
                    const std::string& savedGameName);

} // namespace zandrel::resgen
