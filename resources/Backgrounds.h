#pragma once
// The background pictures behind the board, 01.jpg to 10.jpg: square, calm,
// dark or muted enough that every item of every face set stands out on them,
// and large enough to stay sharp on a screen of twice the usual density.

#include <QImage>

#include <string>

namespace zandrel::resgen {

inline constexpr int kBackgroundCount = 10;
inline constexpr int kBackgroundSize = 720;

// Picture 1 to 10.
QImage Background(int number);

void WriteBackgrounds(const std::string& folder);

} // namespace zandrel::resgen
