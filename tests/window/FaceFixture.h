#pragma once
// A resource folder with small face sets for widget tests: each kind a
// coloured square on a magenta key colour, the state told by a border.

#include <QColor>
#include <QString>
#include <QTemporaryDir>

namespace zandrel::test {

class FaceFixture {
public:
    FaceFixture();
    // The folder that stands for the executable's, with a trailing '/'.
    QString ExecutableFolder() const { return dir_.path() + "/"; }
    // Its resource folder, with a trailing '/'.
    QString Folder() const { return dir_.path() + "/ZandrelRes/"; }
    // The colour of a kind's picture in a face set.
    static QColor KindColour(const QString& faceName, int kind);
    static QColor KeyColour() { return QColor(255, 0, 255); }
    // Writes the 25 faces of a set, 30 by 30; at 60 and 90 they are the
    // optional faces for denser screens.
    void WriteFace(const QString& faceName, int side = 30) const;

private:
    QTemporaryDir dir_;
};

} // namespace zandrel::test
