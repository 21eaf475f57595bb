#pragma once
// Names typed by the player lose the blanks and control characters around them.

#include <QString>

namespace zandrel {

QString TrimBlanksAndControls(const QString& text);

} // namespace zandrel
