#include "window/FaceSet.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <optional>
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
        throw std::runtime_error(
            QCoreApplication::translate("FaceSet", "\"%1\" doesn't exist.").arg(platform::PathInText(path)).toStdString());
    QImageReader reader(path, "bmp");
    // Qt's own BMP reader: asking every image plugin whether it reads BMP
    // would load them all, for memory and start-up time spent on nothing.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        //: %2 is the picture reader's own reason.
        throw std::runtime_error(
            QCoreApplication::translate("FaceSet", "\"%1\" is not a valid bitmap: %2")
                .arg(platform::PathInText(path), reader.errorString())
                .toStdString());
    return KeyedPicture(image);
}

// Face names do not differ by case, file names here do: a file not found
// under the name asked for is looked up without regard to case.
class FaceFolder {
public:
    explicit FaceFolder(QString folder) : folder_(std::move(folder)) {}

    // The file's path as named in the folder, or the path asked for when no
    // file matches it in any case.
    QString Resolve(const QString& path) {
        if (QFileInfo(path).isFile() || !path.startsWith(folder_))
            return path;
        const QString fileName = path.mid(folder_.size());
        if (!entries_) // listed once, and only when a name needs it
            entries_ = QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString& entry : *entries_)
            if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
                return folder_ + entry;
        return path;
    }

private:
    QString folder_;
    std::optional<QStringList> entries_;
};

// The 25 paths of a face set in the order of the cell codes, as the files are named.
std::vector<QString> FaceSetPaths(FaceFolder& folder, const QString& resourceFolder,
                                  const QString& faceName, const QString& suffix) {
    std::vector<QString> paths{
        folder.Resolve(FaceFilePath(resourceFolder, faceName, 0, 0, suffix))};
    for (char letter : resfolder::FaceStateLetters)
        for (int kind = 1; kind <= resfolder::KindCount; ++kind)
            paths.push_back(
                folder.Resolve(FaceFilePath(resourceFolder, faceName, kind, letter, suffix)));
    return paths;
}

// The faces made for a denser screen, or none when one is missing,
// unreadable or of another size: they are an extra, so another resolution
// serves instead without a word.
std::vector<QImage> ReadDenseFaces(FaceFolder& folder, const QString& resourceFolder,
                                   const QString& faceName,
                                   const resfolder::FaceResolution& resolution) {
    std::vector<QImage> images;
    const QString suffix = QString::fromUtf8(resolution.Suffix.data(),
                                             static_cast<qsizetype>(resolution.Suffix.size()));
    for (const QString& path : FaceSetPaths(folder, resourceFolder, faceName, suffix)) {
        if (!QFileInfo(path).isFile())
            return {};
        QImageReader reader(path, "bmp");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.size() != QSize(resolution.Side, resolution.Side))
            return {};
        images.push_back(std::move(image));
    }
    return images;
}

// The face for a screen of `side` device pixels per face: its key colour left
// out first, so the smooth reduction blends the edge into transparency and
// never into the key colour.
QPixmap DenseFacePicture(const QImage& image, int side) {
    QImage keyed = KeyedPicture(image).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    if (keyed.width() != side)
        keyed = keyed.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap picture = QPixmap::fromImage(keyed);
    picture.setDevicePixelRatio(static_cast<qreal>(side) / FacePictureSize);
    return picture;
}

} // namespace

int FaceDevicePixels(qreal devicePixelRatio) {
    return std::max(FacePictureSize, static_cast<int>(std::lround(FacePictureSize * devicePixelRatio)));
}

std::vector<QPixmap> LoadFaceSet(const QString& resourceFolder, const QString& faceName,
                                 qreal devicePixelRatio) {
    FaceFolder folder(resourceFolder);
    std::vector<QPixmap> pictures;
    pictures.reserve(FacePictureCount);
    for (const QString& path : FaceSetPaths(folder, resourceFolder, faceName, {}))
        pictures.push_back(ReadFacePicture(path));
    const int side = FaceDevicePixels(devicePixelRatio);
    if (side == FacePictureSize)
        return pictures;
    // The smallest denser resolution that covers the screen's pixels, reduced
    // to them; failing that the densest there is, which the cell enlarges
    // smoothly as it does the plain faces.
    std::vector<QImage> best;
    int bestSide = FacePictureSize;
    for (const resfolder::FaceResolution& resolution : resfolder::FaceResolutions) {
        if (resolution.Side == FacePictureSize)
            continue;
        std::vector<QImage> images = ReadDenseFaces(folder, resourceFolder, faceName, resolution);
        if (images.empty())
            continue;
        best = std::move(images);
        bestSide = resolution.Side;
        if (bestSide >= side)
            break;
    }
    if (best.empty())
        return pictures;
    std::vector<QPixmap> dense;
    dense.reserve(FacePictureCount);
    for (const QImage& image : best)
        dense.push_back(DenseFacePicture(image, std::min(side, bestSide)));
    return dense;
}

} // namespace zandrel
