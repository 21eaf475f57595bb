#include "platform/Paths.h"

#include "resfolder/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zandrel::platform {

namespace {
QString WithSlash(QString folder) {
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}
} // namespace

QString ExecutableFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty())
        folder = QFileInfo("/proc/self/exe").canonicalFilePath().section('/', 0, -2);
    return WithSlash(folder);
}

QString ResourceFolder() {
    return ExecutableFolder() + QLatin1String(resfolder::FolderName) + '/';
}

QString SettingsFolder() {
    const QString windir = qEnvironmentVariable("windir");
    if (!windir.isEmpty() && windir != "/")
        return WithSlash(windir);
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + "/.config";
    if (config == "/.config" || QDir::homePath() == "/")
        config = QDir::tempPath();
    return WithSlash(config);
}

} // namespace zandrel::platform
