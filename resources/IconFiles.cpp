/*
 * Writes the program icon and the saved-game icon into an icon theme folder, each as one scalable
 * SVG and a PNG per listed size. Folders are created as needed, and the first failure throws,
 * leaving the files written before it in place.
 */
#include "resources/IconFiles.h"

#include "resources/ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <stdexcept>

namespace zandrel::resgen {

namespace {

QString IconFolder(const std::string& hicolorFolder, const QString& size, const char* context) {
    const QString folder = QString::fromStdString(hicolorFolder) + '/' + size + '/' + context;
    // The call creates missing parents and also succeeds when the folder exists, so repeated runs
    // work.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    return folder;
}

void WriteIcon(const std::string& hicolorFolder, const char* context, const std::string& name,
               IconKind kind) {
    const QString fileName = '/' + QString::fromStdString(name);
    const QString svgPath = IconFolder(hicolorFolder, "scalable", context) + fileName + ".svg";
    QFile svg(svgPath);
    // Writes are buffered, so a full disk may only show at the flush; without it the error would
    // pass unnoticed when the file closes.
    if (!svg.open(QIODevice::WriteOnly) || svg.write(IconSvg(kind)) < 0 || !svg.flush())
        throw std::runtime_error("cannot write " + svgPath.toStdString());
    for (const int pixels : IconSizes) {
        const QString size = QString::number(pixels);
        // A size of 48 in the context "apps" leads to the folder 48x48/apps.
        const QString pngPath =
            IconFolder(hicolorFolder, size + 'x' + size, context) + fileName + ".png";
        if (!IconImage(kind, pixels).save(pngPath, "PNG"))
            throw std::runtime_error("cannot write " + pngPath.toStdString());
    }
}

} // namespace

void WriteIconFiles(const std::string& hicolorFolder, const std::string& programName,
                    const std::string& savedGameName) {
    WriteIcon(hicolorFolder, "apps", programName, IconKind::Program);
    WriteIcon(hicolorFolder, "mimetypes", savedGameName, IconKind::SavedGame);
}

} // namespace zandrel::resgen
