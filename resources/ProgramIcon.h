#pragma once
// The game's icon, a faceted gem, as one set of shapes on a 32 by 32 grid:
// the window paints it in its caption bar, and the generator writes it for
// the desktop as SVG and as PNG pictures.

#include <QByteArray>
#include <QImage>

class QPainter;

namespace zandrel {

inline constexpr int ProgramIconGrid = 32;

// Paints the icon onto the 32-unit grid of the painter's current transform.
void PaintProgramIcon(QPainter& painter);
// The same shapes as a scalable SVG document.
QByteArray ProgramIconSvg();
// The icon painted on a transparent square of `pixels` by `pixels`.
QImage ProgramIconImage(int pixels);

} // namespace zandrel
