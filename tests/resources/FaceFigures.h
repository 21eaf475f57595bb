#pragma once
// Figures of one face bitmap as a player sees it on the board: the item is
// every pixel that is not the key colour (the bottom-left pixel's colour).

#include "tests/resources/ColourScience.h"
#include "tests/resources/ResourceReaders.h"

#include <array>
#include <vector>

namespace zandrel::test {

struct FaceFigures {
    int across = 0;          // the larger side of the item's bounding box, pixels
    int covered = 0;         // pixels drawn, the item's visual weight
    LinearRgb bodyColour;    // median colour inside the item, its edge band left out
    // Mean luminance of the rings of pixels 1, 2 and 3 steps in from the item's
    // outside: each surrounds the item whole, so an outline or rim of either a
    // dark or a light tone shows in one of them.
    std::array<double, 3> ringLuminance{};
    std::vector<bool> mask;  // drawn pixels, row by row
};

FaceFigures MeasureFace(const Bitmap& face);

// The contrast of a glyph against its tile: the darkest and the lightest
// twentieth of the face's central disc against the disc's median.
double GlyphContrast(const Bitmap& face);

// The size across of the item without what touches the face's border (a frame
// around the cell, if there is one).
int ItemAcross(const Bitmap& face);

// The pixels along the outside of the item, its outline's length.
int OutlinePixels(const FaceFigures& item);

// The pixels of the selected look that stand out from the plain look: a
// colour difference (CIEDE2000) of 10 or more from the plain pixel, or from the
// board's grey where the plain look is transparent.
int SelectionMark(const Bitmap& plain, const Bitmap& selected);

// Intersection over union of two items' drawn pixels: 1 for the same outline.
double OutlineOverlap(const FaceFigures& first, const FaceFigures& second);

} // namespace zandrel::test
