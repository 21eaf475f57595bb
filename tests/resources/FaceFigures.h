#pragma once
// Figures of one face bitmap as a player sees it on the board: the item is
// every pixel that is not the key colour (the bottom-left pixel's colour).

#include "tests/resources/ColourScience.h"
#include "tests/resources/ResourceReaders.h"

#include <vector>

namespace zandrel::test {

struct FaceFigures {
    int across = 0;          // the larger side of the item's bounding box, pixels
    int covered = 0;         // pixels drawn, the item's visual weight
    LinearRgb bodyColour;    // median colour inside the item, its edge band left out
    double edgeLuminance = 0.0; // mean luminance of the outermost pixels, the item's outline
    std::vector<bool> mask;  // drawn pixels, row by row
};

FaceFigures MeasureFace(const Bitmap& face);

// The contrast of a glyph against its tile: the darkest and the lightest
// twentieth of the face's central disc against the disc's median.
double GlyphContrast(const Bitmap& face);

// Free pixels between the selection frame (what touches the face's border)
// and the item inside it; 0 when they touch, -1 when there is no frame.
double FrameClearance(const Bitmap& face);

// Intersection over union of two items' drawn pixels: 1 for the same outline.
double OutlineOverlap(const FaceFigures& first, const FaceFigures& second);

} // namespace zandrel::test
