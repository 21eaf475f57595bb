#pragma once
// The game's icon for the desktop's menus, in the hicolor icon theme's layout.

#include <string>

namespace zandrel::resgen {

// The pixel sizes written as PNG besides the scalable SVG.
inline constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Writes <hicolorFolder>/scalable/apps/<name>.svg and
// <hicolorFolder>/<N>x<N>/apps/<name>.png for every size.
void WriteIconFiles(const std::string& hicolorFolder, const std::string& name);

} // namespace zandrel::resgen
