#include "resources/IconFiles.h"

#include "resources/ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <stdexcept>

namespace zandrel::resgen {

namespace {

QString AppsFolder(const std::string& hicolorFolder, const QString& size) {
    const QString folder = QString::fromStdString(hicolorFolder) + '/' + size + "/apps";
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    return folder;
}

} // namespace

void WriteIconFiles(const std::string& hicolorFolder, const std::string& name) {
    const QString fileName = '/' + QString::fromStdString(name);
    const QString svgPath = AppsFolder(hicolorFolder, "scalable") + fileName + ".svg";
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(ProgramIconSvg()) < 0 || !svg.flush())
        throw std::runtime_error("cannot write " + svgPath.toStdString());
    for (const int pixels : IconSizes) {
        const QString size = QString::number(pixels);
        const QString pngPath = AppsFolder(hicolorFolder, size + 'x' + size) + fileName + ".png";
        if (!ProgramIconImage(pixels).save(pngPath, "PNG"))
            throw std::runtime_error("cannot write " + pngPath.toStdString());
    }
}

} // namespace zandrel::resgen
