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
                     char letter) {
    return resourceFolder +
           QString::fromStdString(resfolder::FaceFileName(faceName.toStdString(), kind, letter));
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

} // namespace

std::vector<QPixmap> LoadFaceSet(const QString& resourceFolder, const QString& faceName) {
    std::vector<QPixmap> pictures;
    pictures.reserve(FacePictureCount);
    pictures.push_back(ReadFacePicture(FaceFilePath(resourceFolder, faceName, 0, 0)));
    for (char letter : resfolder::FaceStateLetters)
        for (int kind = 1; kind <= resfolder::KindCount; ++kind)
            pictures.push_back(
                ReadFacePicture(FaceFilePath(resourceFolder, faceName, kind, letter)));
    return pictures;
}

} // namespace zandrel
