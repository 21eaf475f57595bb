#pragma once
// Drawing surfaces for faces and the step that turns an anti-aliased drawing
// into a bitmap for colour-key transparency: the game has no alpha, it only
// leaves out pixels of the key colour. Partly covered edge pixels blend into
// a dark slate that sits between the grey board and the dark pictures, so
// diagonals stay smooth on both; barely touched pixels are left out, and no
// pixel ever blends towards the key colour, so no halo shows.

#include <QImage>
#include <QPainter>

namespace zandrel::resgen {

// Faces are drawn in the coordinates of the 30 by 30 face; the 60 by 60
// faces for dense screens are the same drawing at twice the scale.
inline constexpr int kFaceSize = 30;
inline constexpr int kLargeFaceSize = 60;

// A transparent `side` by `side` drawing surface with premultiplied alpha.
QImage NewFaceLayer(int side);

// Sets up anti-aliased drawing on a face layer, in 30 by 30 face coordinates.
void PrepareFacePainter(QPainter& painter, int side);

// The size across of what FlattenOntoKey keeps of a layer, in pixels.
int DrawnAcross(const QImage& layer);

// The 24-bit face: key colour where the drawing is (nearly) empty.
QImage FlattenOntoKey(const QImage& layer);

} // namespace zandrel::resgen
