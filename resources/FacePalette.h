#pragma once
// The colours every face set shares: the eight item kinds, the dark rim that
// edges every item, the colour its anti-aliased border blends into, and the
// key colour that the game leaves out when it draws a face (the colour of a
// face's bottom-left pixel).

#include <QColor>

namespace zandrel::resgen {

inline constexpr QRgb kKeyColour = 0xFFFF00FF;  // pure magenta, never used by an item
inline constexpr QRgb kRimColour = 0xFF16141C;  // the outline of every item
inline constexpr QRgb kEdgeColour = 0xFF2A2830; // between the grey board and the dark pictures
inline constexpr QRgb kDarkGlyph = 0xFF16141C;  // lettering on light tiles

// The item colour of kind 1 to 8: red, orange, yellow, green, teal, blue, violet, white.
// Chosen so that every pair stays apart in colour under red-green and
// blue-yellow colour blindness too, each either dark enough for white
// lettering or light enough for dark lettering.
QColor KindColour(int kind);

// True for the kinds dark enough to take white lettering.
bool TakesWhiteGlyphs(int kind);

// `from` moved towards `to` by `amount` (0 to 1).
QColor Mix(const QColor& from, const QColor& to, double amount);

QColor Lighter(const QColor& colour, double amount);
QColor Darker(const QColor& colour, double amount);

} // namespace zandrel::resgen
