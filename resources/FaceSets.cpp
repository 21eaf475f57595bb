#include "resources/FaceSets.h"

#include "resources/BmpWriter.h"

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

QString FaceFileName(const FaceSet& set, int kind, FaceState state) {
    if (kind == 0) {
        return QLatin1String(set.name) + QStringLiteral("0.bmp");
    }
    return QStringLiteral("%1%2%3.bmp")
        .arg(QLatin1String(set.name))
        .arg(kind)
        .arg(QLatin1Char(StateLetter(state)));
}

QImage RenderFace(const FaceSet& set, int kind, FaceState state) {
    return kind == 0 ? EmptyCellFace() : ComposeFace(set.paintItem, kind, state);
}

void WriteFaceSets(const std::string& folder) {
    for (const FaceSet& set : FaceSets()) {
        auto write = [&](int kind, FaceState state) {
            const QString name = FaceFileName(set, kind, state);
            WriteBmp24(RenderFace(set, kind, state), folder + "/" + name.toStdString());
        };
        write(0, FaceState::Plain);
        for (FaceState state : {FaceState::Plain, FaceState::Selected, FaceState::Marked}) {
            for (int kind = 1; kind <= 8; ++kind) {
                write(kind, state);
            }
        }
    }
}

} // namespace zandrel::resgen
