#pragma once
// JPEG pictures made in the tests with libjpeg's compressor: blocks of flat
// colour, so that every block's centre keeps its colour through compression.

#include <QByteArray>

#include <vector>

namespace zandrel::test {

enum class JpegKind {
    Rgb,       // samples R, G, B
    Grayscale, // one sample a pixel
    AdobeCmyk, // C, M, Y, K ink stored inverted, with the Adobe marker
    PlainCmyk, // C, M, Y, K ink as it is, no Adobe marker
    AdobeYcck, // inverted CMYK given, stored as YCCK
};

// One row of blocks, each `block` pixels square, each block one sample tuple
// (as many components as the kind has).
QByteArray JpegOfBlocks(JpegKind kind, const std::vector<std::vector<int>>& blocks, int block,
                        int rows = 1);

} // namespace zandrel::test
