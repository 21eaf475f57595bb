#pragma once
// The face set names the game knows: always sorted without regard to case,
// each name once (a name equal to one already held, in any case, is dropped).

#include <QString>
#include <QStringList>

namespace zandrel {

class FaceNameList {
public:
    FaceNameList() = default;
    explicit FaceNameList(const QStringList& names) { Assign(names); }

    // "Fancy", "Letter", "Number" and "Shape", the sets the game comes with.
    static FaceNameList BuiltIn();

    // Adds the name in its sorted place; returns its position, or the
    // position of the name already held that equals it.
    int Add(const QString& name);
    // Replaces the contents by the names, sorted, each once.
    void Assign(const QStringList& names);
    // The position of the name, compared without regard to case, or -1.
    int IndexOf(const QString& name) const;
    // Throws std::out_of_range "List index out of bounds (n)" outside the list.
    const QString& At(int index) const;

    int Count() const { return static_cast<int>(names_.size()); }
    bool IsEmpty() const { return names_.isEmpty(); }
    const QStringList& Names() const { return names_; }

    friend bool operator==(const FaceNameList&, const FaceNameList&) = default;

private:
    // The first position whose name is not below `name`.
    int LowerBound(const QString& name) const;

    QStringList names_;
};

} // namespace zandrel
