#pragma once
// The game's icons, each one set of shapes on a 32 by 32 grid: the program's
// faceted gem, which the window paints in its caption bar, and a saved
// game's sheet with a folded corner and the gem on it. The generator writes
// both for the desktop as SVG and as PNG pictures.

#include <QByteArray>
#include <QImage>

class QPainter;

namespace zandrel {

inline constexpr int ProgramIconGrid = 32;

enum class IconKind : unsigned char { Program, SavedGame };

// Paints the program's icon onto the 32-unit grid of the painter's current
// transform.
void PaintProgramIcon(QPainter& painter);
// The icon's shapes as a scalable SVG document.
QByteArray IconSvg(IconKind kind);
// The icon painted on a transparent square of `pixels` by `pixels`.
QImage IconImage(IconKind kind, int pixels);

} // namespace zandrel
