#include "window/FaceSet.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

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
                     char letter) {
    if (letter == 0)
        return resourceFolder + faceName + "0.bmp";
    return resourceFolder + faceName + QString::number(kind) + QChar(letter) + ".bmp";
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

// Face names do not differ by case, file names here do: a file not found
// under the name asked for is looked up without regard to case.
class FaceFolder {
public:
    explicit FaceFolder(QString folder) : folder_(std::move(folder)) {}

    // The file's path as named in the folder, or the path asked for when no
    // file matches it in any case.
    QString Resolve(const QString& fileName) {
        const QString asked = folder_ + fileName;
        if (QFileInfo(asked).isFile())
            return asked;
        if (!entries_) // listed once, and only when a name needs it
            entries_ = QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString& entry : *entries_)
            if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
                return folder_ + entry;
        return asked;
    }

private:
    QString folder_;
    std::optional<QStringList> entries_;
};

} // namespace

std::vector<QPixmap> LoadFaceSet(const QString& resourceFolder, const QString& faceName) {
    FaceFolder folder(resourceFolder);
    const auto read = [&](int kind, char letter) {
        const QString path = FaceFilePath(resourceFolder, faceName, kind, letter);
        return ReadFacePicture(folder.Resolve(path.mid(resourceFolder.size())));
    };
    std::vector<QPixmap> pictures;
    pictures.reserve(FacePictureCount);
    pictures.push_back(read(0, 0));
    for (char letter : {'a', 'b', 'c'})
        for (int kind = 1; kind <= 8; ++kind)
            pictures.push_back(read(kind, letter));
    return pictures;
}

} // namespace zandrel
