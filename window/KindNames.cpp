#include "window/KindNames.h"

namespace zandrel {

namespace {

struct NamedSet {
    const char* faceName;
    KindNameTable kinds;
};

// Every set paints the same eight colours, kind 1 to 8: red, orange, yellow,
// green, cyan, blue, pink, white.
const std::array<NamedSet, 4> BuiltInSets = {{
    {"Fancy",
     {"red round gem", "orange emerald cut", "yellow triangle", "green lozenge", "cyan hexagon",
      "blue classic jewel", "pink oval", "white pentagon"}},
    {"Letter", {"A", "B", "C", "D", "E", "F", "G", "H"}},
    {"Number", {"1", "2", "3", "4", "5", "6", "7", "8"}},
    {"Shape",
     {"red circle", "orange square", "yellow triangle", "green diamond", "cyan hexagon",
      "blue star", "pink cross", "white heart"}},
}};

const KindNameTable UnknownSet = {"item 1", "item 2", "item 3", "item 4",
                                  "item 5", "item 6", "item 7", "item 8"};

} // namespace

const KindNameTable& KindNamesOf(const QString& faceName) {
    for (const NamedSet& set : BuiltInSets)
        if (faceName.compare(QLatin1String(set.faceName), Qt::CaseInsensitive) == 0)
            return set.kinds;
    return UnknownSet;
}

} // namespace zandrel
