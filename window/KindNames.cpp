#include "window/KindNames.h"

#include "resfolder/ResourceFolder.h"

#include <vector>

namespace zandrel {

namespace {

struct NamedSet {
    QString faceName;
    KindNameTable kinds;
};

// The built-in sets' words, made into Qt text once.
const std::vector<NamedSet>& BuiltInSets() {
    static const std::vector<NamedSet> sets = [] {
        std::vector<NamedSet> made;
        for (const resfolder::BuiltInFaceSet& set : resfolder::BuiltInFaceSets()) {
            NamedSet named{QString::fromUtf8(set.Name.data(), set.Name.size()), {}};
            for (std::size_t kind = 0; kind < named.kinds.size(); ++kind)
                named.kinds[kind] =
                    QString::fromUtf8(set.KindNames[kind].data(), set.KindNames[kind].size());
            made.push_back(std::move(named));
        }
        return made;
    }();
    return sets;
}

const KindNameTable UnknownSet = {"item 1", "item 2", "item 3", "item 4",
                                  "item 5", "item 6", "item 7", "item 8"};

} // namespace

const KindNameTable& KindNamesOf(const QString& faceName) {
    for (const NamedSet& set : BuiltInSets())
        if (faceName.compare(set.faceName, Qt::CaseInsensitive) == 0)
            return set.kinds;
    return UnknownSet;
}

} // namespace zandrel
