#pragma once
// How assistive technologies see a cell of the board: a button named by its
// place and what it shows (CellSpeech.h), which they can press like a click.

namespace zandrel {

// Makes every cell image use it; calling it again changes nothing.
void InstallCellAccessibility();

} // namespace zandrel
