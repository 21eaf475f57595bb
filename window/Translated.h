#pragma once
// A text of the rules as the player reads it: translated in its context into
// the session's language, its placeholders filled.

#include "rules/GameText.h"

#include <QString>

namespace zandrel {

QString Translated(const GameText& text);

} // namespace zandrel
