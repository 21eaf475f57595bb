#pragma once
// Drawing surfaces for faces and the step that turns an anti-aliased drawing
// into a bitmap for colour-key transparency: the game has no alpha, it only
// leaves out pixels of the key colour. Partly covered edge pixels are either
// dropped (mostly empty) or blended into the dark rim colour (mostly covered),
// so no pixel ever blends towards the key colour and no halo shows.

#include <QImage>
#include <QPainter>

namespace zandrel::resgen {

inline constexpr int kFaceSize = 30;

// A transparent 30 by 30 drawing surface with premultiplied alpha.
QImage NewFaceLayer();

// Sets up anti-aliased drawing on a face layer.
void PrepareFacePainter(QPainter& painter);

// Moves the light parts of the drawing towards white, leaving its dark rim dark.
void Brighten(QImage& layer, double amount);

// The 24-bit face: key colour where the drawing is (nearly) empty.
QImage FlattenOntoKey(const QImage& layer);

} // namespace zandrel::resgen
