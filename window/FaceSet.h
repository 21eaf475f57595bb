#pragma once
// A face set: the 25 pictures of the items, read from the resource folder.
// Index = cell code: 0 empty, 1..8 the kinds, 9..16 highlighted, 17..24 marked.

#include "resfolder/ResourceFolder.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <vector>

namespace zandrel {

constexpr int FacePictureCount = resfolder::FacePictureCount;
constexpr int FacePictureSize = 30;
// Optional faces drawn at two and three times the size for denser screens:
// the same names with a suffix of resfolder::FaceResolutions.

// How many device pixels across a face takes on a screen of this ratio.
int FaceDevicePixels(qreal devicePixelRatio);

// The picture with every pixel of its bottom-left pixel's colour left out,
// so the background shows through there.
QPixmap KeyedPicture(const QImage& image);

// Reads all 25 files of the named face set, or fails and reads nothing:
// "\"<path>\" doesn't exist." for a missing file, a picture error for a file
// that is not a readable bitmap. On a denser screen than one device pixel per
// pixel the faces are the smallest whole denser resolution of the set that
// covers FaceDevicePixels, smoothly reduced to it where it is larger; the
// densest whole one where none covers it; the plain faces where the set has
// no denser resolution.
std::vector<QPixmap> LoadFaceSet(const QString& resourceFolder, const QString& faceName,
                                 qreal devicePixelRatio = 1.0);

// The path of one face file; letter is 0 for the empty cell, else 'a'..'c'.
QString FaceFilePath(const QString& resourceFolder, const QString& faceName, int kind, char letter,
                     const QString& suffix = {});

} // namespace zandrel
