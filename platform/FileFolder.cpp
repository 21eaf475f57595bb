#include "platform/FileFolder.h"

#include "fileio/FileIO.h"
#include "platform/Dialogs.h"
#include "textmark/TextMark.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zandrel::platform {

namespace {

// Why a folder could not be made, as a player reads it.
QString FolderReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return TranslatedError(ZANDREL_MARK("FileError", "Permission denied"));
    case EROFS:
        return TranslatedError(ZANDREL_MARK("FileError", "Read-only file system"));
    default:
        return TranslatedError(QString::fromStdString(FileErrorText(error)));
    }
}

} // namespace

void CreateFolderOf(const QString& filePath) {
    const QString folder = QFileInfo(filePath).absolutePath();
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (!error)
        return;
    //: The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.
    throw FileError(QCoreApplication::translate("FileError", "cannot create the folder %1: %2")
                        .arg(PathInText(folder), FolderReason(error.value()))
                        .toStdString());
}

} // namespace zandrel::platform
