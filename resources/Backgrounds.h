#pragma once
// The background pictures behind the board, 01.jpg to 10.jpg: ten painted
// scenes, one per level group, each with a foreground, a middle ground and a
// sky or depth under light from one side. They stay in the middle tones and
// calm, so every item of every face set keeps its contrast on them, and they
// are large enough to stay sharp on a screen of twice the usual density.

#include <QImage>

#include <string>

namespace zandrel::resgen {

inline constexpr int kBackgroundCount = 10;
inline constexpr int kBackgroundSize = 720;

// Picture 1 to 10.
QImage Background(int number);

void WriteBackgrounds(const std::string& folder);

} // namespace zandrel::resgen
