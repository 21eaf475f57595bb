// The face-set loader with one of its 25 bitmaps replaced by any bytes: the
// first byte picks the file, the rest is its content. The set loads whole,
// every picture drawable, or fails with an error naming the file.

#include "window/FaceSet.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <memory>
#include <stdexcept>

using namespace zandrel;

namespace {

const QString FaceName = QStringLiteral("Fuzz");

struct FaceFolder {
    fuzz::ScratchFile folder{"faces"};
    QString Path() const { return QString::fromStdString(folder.Path()) + "/"; }
    QStringList Files;
    QList<QByteArray> Originals;

    FaceFolder() {
        QDir().mkpath(Path());
        Files << FaceFilePath(Path(), FaceName, 0, 0);
        for (char letter : {'a', 'b', 'c'})
            for (int kind = 1; kind <= 8; ++kind)
                Files << FaceFilePath(Path(), FaceName, kind, letter);
        for (int i = 0; i < Files.size(); ++i) {
            QImage picture(FacePictureSize, FacePictureSize, QImage::Format_RGB888);
            picture.fill(QColor(255, 0, 255));
            picture.setPixelColor(15, 15, QColor::fromHsv(i * 14, 200, 200));
            picture.save(Files[i], "BMP");
            QFile file(Files[i]);
            file.open(QIODevice::ReadOnly);
            Originals << file.readAll();
        }
    }
};

// The application lives until the process ends: libFuzzer leaves through
// exit(), after Qt's own globals are gone, so it must not be destroyed then.
QGuiApplication* application = nullptr;
std::unique_ptr<FaceFolder> faces;

void Put(const QString& path, const char* data, qsizetype size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data, size) != size)
        fuzz::Broken("cannot write " + path.toStdString());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QGuiApplication(*argc, *argv);
    faces = std::make_unique<FaceFolder>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto which = static_cast<qsizetype>(data[0] % FacePictureCount);
    const QString& replaced = faces->Files[which];
    Put(replaced, reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        const std::vector<QPixmap> pictures = LoadFaceSet(faces->Path(), FaceName);
        if (pictures.size() != FacePictureCount)
            fuzz::Broken("a face set of " + std::to_string(pictures.size()) + " pictures");
        for (const QPixmap& picture : pictures)
            if (picture.isNull())
                fuzz::Broken("an empty picture in a loaded face set");
    } catch (const std::runtime_error& error) {
        if (!QString::fromUtf8(error.what()).contains(replaced))
            fuzz::Broken(std::string("an error that does not name the file: ") + error.what());
    }
    const QByteArray& original = faces->Originals[which];
    Put(replaced, original.constData(), original.size());
    return 0;
}
