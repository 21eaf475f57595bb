#pragma once
// The colours every face set shares: the eight item kinds, the dark rim that
// edges every item, and the key colour that the game leaves out when it draws
// a face (the colour of a face's bottom-left pixel).

#include <QColor>

namespace zandrel::resgen {

inline constexpr QRgb kKeyColour = 0xFFFF00FF; // pure magenta, never used by an item
inline constexpr QRgb kRimColour = 0xFF18161E; // anti-aliased edges blend into this

// The item colour of kind 1 to 8: red, orange, yellow, green, cyan, blue, purple, white.
QColor KindColour(int kind);

// `from` moved towards `to` by `amount` (0 to 1).
QColor Mix(const QColor& from, const QColor& to, double amount);

QColor Lighter(const QColor& colour, double amount);
QColor Darker(const QColor& colour, double amount);

// Relative luminance 0 to 1, used to pick dark or light lettering on a tile.
double Luminance(const QColor& colour);

} // namespace zandrel::resgen
