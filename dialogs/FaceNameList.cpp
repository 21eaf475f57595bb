/*
 * Keeps the names in order by inserting each at the place a binary search finds. Add and IndexOf
 * share that search, which is only valid while names_ stays sorted without regard to case.
 */
#include "dialogs/FaceNameList.h"

#include "resfolder/ResourceFolder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zandrel {

FaceNameList FaceNameList::BuiltIn() {
    QStringList names;
    for (const resfolder::BuiltInFaceSet& set : resfolder::BuiltInFaceSets())
        names << QString::fromUtf8(set.Name.data(), set.Name.size());
    return FaceNameList(names);
}

int FaceNameList::LowerBound(const QString& name) const {
    const auto at = std::lower_bound(names_.begin(), names_.end(), name,
                                     [](const QString& held, const QString& wanted) {
                                         // This must ignore case just as the equality tests in Add
                                         // and IndexOf do, or equal names could be missed.
                                         return held.compare(wanted, Qt::CaseInsensitive) < 0;
                                     });
    return static_cast<int>(at - names_.begin());
}

int FaceNameList::Add(const QString& name) {
    const int at = LowerBound(name);
    // LowerBound returns Count() when every name sorts below, so the bound is tested before the
    // element is read.
    if (at < Count() && names_[at].compare(name, Qt::CaseInsensitive) == 0)
        return at;
    names_.insert(at, name);
    return at;
}

// Of names differing only in case the first spelling stays: "Shape", "shape" leaves "Shape".
void FaceNameList::Assign(const QStringList& names) {
    names_.clear();
    for (const QString& name : names)
        Add(name);
}

int FaceNameList::IndexOf(const QString& name) const {
    const int at = LowerBound(name);
    if (at < Count() && names_[at].compare(name, Qt::CaseInsensitive) == 0)
        return at;
    return -1;
}

const QString& FaceNameList::At(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return names_[index];
}

} // namespace zandrel
