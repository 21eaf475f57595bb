/*
 * Renders the faces of every built-in set at each resolution and writes them as 24-bit bitmaps.
 * WriteFaceSets takes each set from the table in FaceSets and passes the same set, kind, state and
 * side to FaceFileName and RenderFace, so that name and picture agree. Names, suffixes and state
 * letters come from resfolder.
 */
#include "resources/FaceSets.h"

#include "resfolder/ResourceFolder.h"
#include "resources/BmpWriter.h"
#include "resources/FaceRaster.h"

#include <stdexcept>

namespace zandrel::resgen {

namespace {

// The enum's value is the index, so FaceState must keep the order of the letters.
char StateLetter(FaceState state) {
    return resfolder::FaceStateLetters[static_cast<std::size_t>(state)];
}

std::string_view SuffixOfSide(int side) {
    for (const resfolder::FaceResolution& resolution : resfolder::FaceResolutions)
        if (resolution.Side == side)
            return resolution.Suffix;
    // WriteFaceSets takes its sides from the same table and never gets here; another caller's
    // unlisted side does.
    throw std::invalid_argument("no face file is " + std::to_string(side) + " pixels across");
}

} // namespace

const std::array<FaceSet, 4>& FaceSets() {
    // The painters in the order of the built-in sets' description.
    static const std::array<FaceSet, 4> sets = [] {
        const std::array<ItemPainter, 4> painters = {
            ItemPainter{PaintGemItem, GemItemOutline},
            ItemPainter{PaintLetterItem, LetterItemOutline},
            ItemPainter{PaintNumberItem, NumberItemOutline},
            ItemPainter{PaintShapeItem, ShapeItemOutline}};
        std::array<FaceSet, 4> made;
        // Names and painters are paired by index alone, so a change of order on one side would put
        // a set's name on another set's drawings. Only the pointer to the name is kept, so its
        // characters must outlive this array.
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = {resfolder::BuiltInFaceSets()[i].Name.data(), painters[i]};
        return made;
    }();
    return sets;
}

QString FaceFileName(const FaceSet& set, int kind, FaceState state, int side) {
    return QString::fromStdString(
        resfolder::FaceFileName(set.name, kind, StateLetter(state), SuffixOfSide(side)));
}

QImage RenderFace(const FaceSet& set, int kind, FaceState state, int side) {
    // Kind 0 ignores both the set's painter and the state.
    return kind == 0 ? EmptyCellFace(side) : ComposeFace(set.painter, kind, state, side);
}

void WriteFaceSets(const std::string& folder) {
    for (const FaceSet& set : FaceSets()) {
        for (const resfolder::FaceResolution& resolution : resfolder::FaceResolutions) {
            const int side = resolution.Side;
            auto write = [&](int kind, FaceState state) {
                const QString name = FaceFileName(set, kind, state, side);
                WriteBmp24(RenderFace(set, kind, state, side), folder + "/" + name.toStdString());
            };
            // The empty cell has a single look, so it is written once, outside the loop over the
            // states: 1 + 3 * 8 = 25 files for eight kinds.
            write(0, FaceState::Plain);
            for (FaceState state : {FaceState::Plain, FaceState::Selected, FaceState::Marked}) {
                for (int kind = 1; kind <= resfolder::KindCount; ++kind) {
                    write(kind, state);
                }
            }
        }
    }
}

} // namespace zandrel::resgen
