#include "resources/FaceSets.h"

#include "resources/BmpWriter.h"
#include "resources/FaceRaster.h"

namespace zandrel::resgen {

namespace {

char StateLetter(FaceState state) {
    switch (state) {
    case FaceState::Plain:
        return 'a';
    case FaceState::Selected:
        return 'b';
    case FaceState::Marked:
        return 'c';
    }
    return 'a';
}

} // namespace

const std::array<FaceSet, 4>& FaceSets() {
    static const std::array<FaceSet, 4> sets = {{
        {"Fancy", PaintGemItem},
        {"Letter", PaintLetterItem},
        {"Number", PaintNumberItem},
        {"Shape", PaintShapeItem},
    }};
    return sets;
}

QString FaceFileName(const FaceSet& set, int kind, FaceState state, int side) {
    const QString suffix = side == kFaceSize ? QString() : QStringLiteral("@2x");
    if (kind == 0) {
        return QLatin1String(set.name) + QStringLiteral("0") + suffix + QStringLiteral(".bmp");
    }
    return QStringLiteral("%1%2%3%4.bmp")
        .arg(QLatin1String(set.name))
        .arg(kind)
        .arg(QLatin1Char(StateLetter(state)))
        .arg(suffix);
}

QImage RenderFace(const FaceSet& set, int kind, FaceState state, int side) {
    return kind == 0 ? EmptyCellFace(side) : ComposeFace(set.paintItem, kind, state, side);
}

void WriteFaceSets(const std::string& folder) {
    for (const FaceSet& set : FaceSets()) {
        for (int side : {kFaceSize, kLargeFaceSize}) {
            auto write = [&](int kind, FaceState state) {
                const QString name = FaceFileName(set, kind, state, side);
                WriteBmp24(RenderFace(set, kind, state, side), folder + "/" + name.toStdString());
            };
            write(0, FaceState::Plain);
            for (FaceState state : {FaceState::Plain, FaceState::Selected, FaceState::Marked}) {
                for (int kind = 1; kind <= 8; ++kind) {
                    write(kind, state);
                }
            }
        }
    }
}

} // namespace zandrel::resgen
