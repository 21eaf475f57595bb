#include "platform/Paths.h"

#include "resfolder/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace zandrel::platform {

namespace {
QString WithSlash(QString folder) {
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

bool HoldsResources(const QString& folder) {
    return QFileInfo(folder + QLatin1String(resfolder::FolderName)).isDir();
}

// A per-user base folder as the XDG base directories define it: the variable
// when it holds an absolute path, else its default below the home folder; the
// temporary folder for a user whose home is the root.
QString UserFolder(const char* variable, const QString& belowHome) {
    QString folder = qEnvironmentVariable(variable);
    if (!QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + '/' + belowHome;
    if (folder == '/' + belowHome || QDir::homePath() == "/")
        folder = QDir::tempPath();
    return WithSlash(folder);
}
} // namespace

QString ExecutableFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty())
        folder = QFileInfo("/proc/self/exe").canonicalFilePath().section('/', 0, -2);
    return WithSlash(folder);
}

QString ResourceHome(const QString& executableFolder) {
    if (HoldsResources(executableFolder))
        return executableFolder;
    const QString installed =
        WithSlash(QDir::cleanPath(executableFolder + QStringLiteral("../share/zandrel")));
    return HoldsResources(installed) ? installed : executableFolder;
}

QString ScoreFolder(const QString& executableFolder) {
    // access() asks the kernel, so a read-only mount counts as well as the mode bits.
    if (ResourceHome(executableFolder) == executableFolder &&
        ::access(QFile::encodeName(executableFolder).constData(), W_OK) == 0)
        return executableFolder;
    return UserFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("zandrel/");
}

QString SettingsFolder() {
    const QString windir = qEnvironmentVariable("windir");
    if (!windir.isEmpty() && windir != "/")
        return WithSlash(windir);
    return UserFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

} // namespace zandrel::platform
