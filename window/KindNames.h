#pragma once
// The words for the eight item kinds of each built-in face set, as a screen
// reader says them: the game knows its own faces and does not read them
// from the resource folder.

#include "resfolder/ResourceFolder.h"

#include <QString>

#include <array>

namespace zandrel {

constexpr int ItemKindCount = resfolder::KindCount;
using KindNameTable = std::array<QString, ItemKindCount>;

// The kind names of the named face set (its name compared without regard to
// case); a face set the game does not know says "item 1" to "item 8".
const KindNameTable& KindNamesOf(const QString& faceName);

} // namespace zandrel
