#include "window/FaceSet.h"

#include <QFileInfo>
#include <QImageReader>

#include <stdexcept>

namespace zandrel {

QPixmap KeyedPicture(const QImage& image) {
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(keyed);
}

QString FaceFilePath(const QString& resourceFolder, const QString& faceName, int kind,
                     char letter, const QString& suffix) {
    return resourceFolder + QString::fromStdString(resfolder::FaceFileName(
                                faceName.toStdString(), kind, letter, suffix.toStdString()));
}

namespace {

QPixmap ReadFacePicture(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw std::runtime_error(("\"" + path + "\" doesn't exist.").toStdString());
    QImageReader reader(path, "bmp");
    // Qt's own BMP reader: asking every image plugin whether it reads BMP
    // would load them all, for memory and start-up time spent on nothing.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        throw std::runtime_error(
            ("\"" + path + "\" is not a valid bitmap: " + reader.errorString()).toStdString());
    return KeyedPicture(image);
}

// The 25 paths of a face set in the order of the cell codes.
std::vector<QString> FaceSetPaths(const QString& resourceFolder, const QString& faceName,
                                  const QString& suffix) {
    std::vector<QString> paths{FaceFilePath(resourceFolder, faceName, 0, 0, suffix)};
    for (char letter : resfolder::FaceStateLetters)
        for (int kind = 1; kind <= resfolder::KindCount; ++kind)
            paths.push_back(FaceFilePath(resourceFolder, faceName, kind, letter, suffix));
    return paths;
}

// The large faces, or none when one is missing, unreadable or of another size:
// they are an extra, so the plain faces serve instead without a word.
std::vector<QPixmap> ReadLargeFaces(const QString& resourceFolder, const QString& faceName) {
    std::vector<QPixmap> pictures;
    const QString large = QString::fromUtf8(resfolder::LargeFaceSuffix.data(),
                                            resfolder::LargeFaceSuffix.size());
    for (const QString& path : FaceSetPaths(resourceFolder, faceName, large)) {
        if (!QFileInfo(path).isFile())
            return {};
        QImageReader reader(path, "bmp");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.size() != QSize(LargeFacePictureSize, LargeFacePictureSize))
            return {};
        QPixmap picture = KeyedPicture(image);
        picture.setDevicePixelRatio(static_cast<qreal>(LargeFacePictureSize) / FacePictureSize);
        pictures.push_back(picture);
    }
    return pictures;
}

} // namespace

std::vector<QPixmap> LoadFaceSet(const QString& resourceFolder, const QString& faceName,
                                 qreal devicePixelRatio) {
    std::vector<QPixmap> pictures;
    pictures.reserve(FacePictureCount);
    for (const QString& path : FaceSetPaths(resourceFolder, faceName, {}))
        pictures.push_back(ReadFacePicture(path));
    if (devicePixelRatio >= 1.5) {
        std::vector<QPixmap> large = ReadLargeFaces(resourceFolder, faceName);
        if (!large.empty())
            return large;
    }
    return pictures;
}

} // namespace zandrel
