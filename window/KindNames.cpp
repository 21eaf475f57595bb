/*
 * Finds a face set's spoken item names in tables that are built on first use and kept until the
 * program ends, so the returned references stay valid. The built-in sets are searched in order,
 * and a name that matches none of them gets the numbered table. Words are translated while a table
 * is built, so a translator installed later does not change them.
 */
#include "window/KindNames.h"

#include "resfolder/ResourceFolder.h"

#include <QCoreApplication>

#include <string>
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
            for (std::size_t kind = 0; kind < named.kinds.size(); ++kind) {
                // The copy supplies the zero-terminated text that translate needs.
                const std::string english(set.KindNames[kind]);
                named.kinds[kind] = QCoreApplication::translate("KindNames", english.c_str());
            }
            made.push_back(std::move(named));
        }
        return made;
    }();
    return sets;
}

const KindNameTable& UnknownSet() {
    static const KindNameTable kinds = [] {
        KindNameTable made;
        // Kinds count from zero in the table but from one in speech: index 0 becomes "item 1".
        for (std::size_t kind = 0; kind < made.size(); ++kind)
            //: The spoken name of an item kind in a face set the game does not know.
            made[kind] = QCoreApplication::translate("KindNames", "item %1").arg(kind + 1);
        return made;
    }();
    return kinds;
}

} // namespace

const KindNameTable& KindNamesOf(const QString& faceName) {
    for (const NamedSet& set : BuiltInSets())
        if (faceName.compare(set.faceName, Qt::CaseInsensitive) == 0)
            return set.kinds;
    return UnknownSet();
}

} // namespace zandrel
