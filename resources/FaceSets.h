#pragma once
// The four face sets of the game, 25 bitmaps each: <Face>0.bmp for the empty
// cell, then <Face><n>a.bmp (plain), ..b.bmp (selected) and ..c.bmp (marked for
// removal) for the item kinds n = 1 to 8.

#include "resources/FaceStates.h"

#include <QImage>
#include <QString>

#include <array>
#include <string>

namespace zandrel::resgen {

struct FaceSet {
    const char* name;
    ItemPainter painter;
};

// Fancy, Letter, Number and Shape, in the order the game lists them.
const std::array<FaceSet, 4>& FaceSets();

// The file name of a face: state letter 'a', 'b' or 'c', or kind 0 for the
// empty cell; the larger faces carry their resolution's suffix before ".bmp".
QString FaceFileName(const FaceSet& set, int kind, FaceState state, int side);

QImage RenderFace(const FaceSet& set, int kind, FaceState state, int side);

// Writes all 25 files of every face set into `folder`, at each of
// resfolder::FaceResolutions.
void WriteFaceSets(const std::string& folder);

} // namespace zandrel::resgen
