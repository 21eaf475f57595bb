/*
 * Measures face bitmaps for the art tests: how much of the cell an item covers, its colours, its
 * outline and how a selected look differs from the plain one. Most figures start from a mask of
 * the pixels that differ from the face's key colour, which Interior then shrinks to separate
 * outline from body. MeasureFace gathers the mask and figures that OutlinePixels and
 * OutlineOverlap work on later; the other measures read bitmaps directly. Masks are indexed row by
 * row with one side length, so faces must be square.
 */
#include "tests/resources/FaceFigures.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace zandrel::test {

namespace {

// The bottom left pixel defines the background, so it must stay undrawn. A pixel of exactly this
// colour inside the item counts as undrawn too.
std::uint32_t KeyOf(const Bitmap& face) { return face.At(0, face.height - 1); }

std::vector<bool> DrawnPixels(const Bitmap& face) {
    std::vector<bool> mask(face.pixels.size());
    const std::uint32_t key = KeyOf(face);
    std::transform(face.pixels.begin(), face.pixels.end(), mask.begin(),
                   [key](std::uint32_t pixel) { return pixel != key; });
    return mask;
}

// Drawn pixels at least `band` pixels from every undrawn pixel and the border.
std::vector<bool> Interior(const std::vector<bool>& mask, int side, int band) {
    std::vector<bool> inside(mask.size(), false);
    // Starting and ending a band away from the edge keeps every neighbour index in range and
    // leaves the border pixels false. The neighbourhood is a square, so an undrawn diagonal
    // neighbour also rules a pixel out: a 5 by 5 block with band 1 keeps its middle 3 by 3.
    for (int y = band; y < side - band; ++y)
        for (int x = band; x < side - band; ++x) {
            bool clear = true;
            for (int dy = -band; dy <= band && clear; ++dy)
                for (int dx = -band; dx <= band && clear; ++dx)
                    clear = mask[static_cast<std::size_t>((y + dy) * side + x + dx)];
            inside[static_cast<std::size_t>(y * side + x)] = clear;
        }
    return inside;
}

// Groups of 8-connected drawn pixels; label -1 where nothing is drawn.
std::vector<int> Components(const std::vector<bool>& mask, int side) {
    std::vector<int> label(mask.size(), -1);
    int next = 0;
    for (std::size_t start = 0; start < mask.size(); ++start) {
        if (!mask[start] || label[start] >= 0)
            continue;
        std::deque<std::size_t> open{start};
        // Pixels are labelled when queued, not when taken out, so none enters the queue twice.
        label[start] = next;
        while (!open.empty()) {
            const int x = static_cast<int>(open.front()) % side;
            const int y = static_cast<int>(open.front()) / side;
            open.pop_front();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Without this test a step left from column 0 would wrap to the end of the row
                    // above and join separate groups.
                    if (nx < 0 || ny < 0 || nx >= side || ny >= side)
                        continue;
                    const auto n = static_cast<std::size_t>(ny * side + nx);
                    if (mask[n] && label[n] < 0) {
                        label[n] = next;
                        open.push_back(n);
                    }
                }
        }
        ++next;
    }
    return label;
}

// The bounding box of some pixels.
struct Box {
    // The starting values are beyond any pixel, so the first Add sets all four sides; right stays
    // -1 while the box is empty.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    void Add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // The longer side, counting both end pixels: columns 1 to 28 give 27 + 1 = 28. An empty box
    // gives 0.
    int Across() const { return right < 0 ? 0 : std::max(right - left, bottom - top) + 1; }
};

// A colour difference any player sees at a glance.
constexpr double kClearlyDifferent = 10.0;

// Takes a copy because nth_element reorders it. The list must not be empty; with an even count the
// upper middle value is returned, so 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

} // namespace

FaceFigures MeasureFace(const Bitmap& face) {
    FaceFigures figures;
    figures.mask = DrawnPixels(face);
    const int side = face.width;
    Box box;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (figures.mask[static_cast<std::size_t>(y * side + x)]) {
                ++figures.covered;
                box.Add(x, y);
            }
    figures.across = box.Across();

    // The band grows with the face, 2 pixels at side 30 and 4 at side 60, so the outline stays out
    // of the body colour at either size.
    const std::vector<bool> inside = Interior(figures.mask, side, std::max(1, side / 15));
    std::vector<double> reds, greens, blues;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        if (inside[i]) {
            const LinearRgb c = ToLinear(face.pixels[i]);
            reds.push_back(c.r);
            greens.push_back(c.g);
            blues.push_back(c.b);
        }
    }
    // The median ignores details that cover less than half of the body. It is taken per channel,
    // so the result may be a colour no single pixel has. An item too thin to have an interior
    // keeps the default colour.
    if (!reds.empty())
        figures.bodyColour = {Median(reds), Median(greens), Median(blues)};

    std::vector<bool> outer = figures.mask;
    // Peels the item one pixel deeper each time: ring 0 is the mask less its interior at band 1,
    // ring 1 that interior less the one at band 2. A ring with no pixels gets 0 rather than a
    // division by zero.
    for (std::size_t depth = 0; depth < figures.ringLuminance.size(); ++depth) {
        const std::vector<bool> inner = Interior(figures.mask, side, static_cast<int>(depth) + 1);
        double sum = 0.0;
        int count = 0;
        for (std::size_t i = 0; i < outer.size(); ++i)
            if (outer[i] && !inner[i]) {
                sum += Luminance(ToLinear(face.pixels[i]));
                ++count;
            }
        figures.ringLuminance[depth] = count > 0 ? sum / count : 0.0;
        outer = inner;
    }
    return figures;
}

double GlyphContrast(const Bitmap& face) {
    const double centre = face.width / 2.0;
    // Samples a central disc, 8.4 pixels in radius at side 30, to keep the tile's rim out of the
    // levels.
    const double radius = face.width * 0.28;
    std::vector<double> levels;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x)
            if (std::hypot(x + 0.5 - centre, y + 0.5 - centre) <= radius)
                levels.push_back(Luminance(ToLinear(face.At(x, y))));
    std::sort(levels.begin(), levels.end());
    // The median stands for the tile, so the glyph must cover less than half of the disc. The
    // extremes skip a twentieth at each end against stray pixels: of 200 levels, indices 10 and
    // 189 are used. Taking the better contrast serves both dark and light glyphs.
    const double tile = levels[levels.size() / 2];
    const double darkest = levels[levels.size() / 20];
    const double lightest = levels[levels.size() - 1 - levels.size() / 20];
    return std::max(ContrastRatio(tile, darkest), ContrastRatio(tile, lightest));
}

int ItemAcross(const Bitmap& face) {
    const int side = face.width;
    const std::vector<bool> mask = DrawnPixels(face);
    const std::vector<int> label = Components(mask, side);
    // Groups that reach the edge of the face are left out whole, so a frame along the border does
    // not count as item size. If every group touches the edge, the result is 0.
    std::vector<bool> touchesBorder(mask.size() + 1, false);
    for (int i = 0; i < side; ++i)
        for (int at : {i, (side - 1) * side + i, i * side, i * side + side - 1})
            if (label[static_cast<std::size_t>(at)] >= 0)
                touchesBorder[static_cast<std::size_t>(label[static_cast<std::size_t>(at)])] = true;
    Box box;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int l = label[static_cast<std::size_t>(y * side + x)];
            if (l >= 0 && !touchesBorder[static_cast<std::size_t>(l)])
                box.Add(x, y);
        }
    return box.Across();
}

int OutlinePixels(const FaceFigures& item) {
    // Only the mask is stored, so the side comes from its size: 900 pixels give 30.
    const int side = static_cast<int>(std::lround(std::sqrt(item.mask.size())));
    const std::vector<bool> inner = Interior(item.mask, side, 1);
    int count = 0;
    // A solid 28 by 28 block has 784 - 676 = 108 outline pixels, so a mark averaging 1.5 pixels
    // wide needs 162 marked ones.
    for (std::size_t i = 0; i < item.mask.size(); ++i)
        count += item.mask[i] && !inner[i];
    return count;
}

int SelectionMark(const Bitmap& plain, const Bitmap& selected) {
    constexpr std::uint32_t kBoardGrey = 0x808080;
    // Each face is read with its own key, as the two looks need not share one.
    const std::uint32_t plainKey = KeyOf(plain);
    const std::uint32_t selectedKey = KeyOf(selected);
    int marked = 0;
    for (std::size_t i = 0; i < selected.pixels.size() && i < plain.pixels.size(); ++i) {
        if (selected.pixels[i] == selectedKey)
            continue;
        // Where the plain face is undrawn the board shows through, so a mark drawn outside the
        // item is compared with grey, not with the key colour.
        const std::uint32_t before = plain.pixels[i] == plainKey ? kBoardGrey : plain.pixels[i];
        marked += Ciede2000(ToLab(ToLinear(before)), ToLab(ToLinear(selected.pixels[i]))) >=
                  kClearlyDifferent;
    }
    return marked;
}

// Shared pixels over pixels drawn in either face, compared in place without aligning the shapes:
// 600 shared of 750 gives 0.8. Two empty masks count as identical.
double OutlineOverlap(const FaceFigures& first, const FaceFigures& second) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < first.mask.size() && i < second.mask.size(); ++i) {
        both += first.mask[i] && second.mask[i];
        either += first.mask[i] || second.mask[i];
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

} // namespace zandrel::test
