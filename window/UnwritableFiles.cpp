#include "window/UnwritableFiles.h"

#include "fileio/FileIO.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace zandrel {

void UnwritableFiles::Attempt(const QString& path, const std::function<void()>& write) {
    try {
        write();
    } catch (const FileError& error) {
        if (told_.contains(path) || waiting_.contains(path))
            return;
        waiting_ << path;
        //: One line of the notice of files that cannot be written: %1 is the
        //: file's path, %2 why it cannot be written ("File access denied").
        untold_ << QCoreApplication::translate("UnwritableFiles", "\"%1\": %2")
                       .arg(platform::PathInText(path),
                            platform::TranslatedError(QString::fromUtf8(error.what())));
    }
}

void UnwritableFiles::Told(const QString& path) {
    if (!told_.contains(path))
        told_ << path;
}

void UnwritableFiles::TellNew() {
    if (untold_.isEmpty())
        return;
    //: %1 is one line for each file: its path and why it cannot be written.
    const QString text = QCoreApplication::translate(
                             "UnwritableFiles",
                             "Zandrel cannot write to:\r\r%1\r\rThe game goes on; what belongs in "
                             "the file is not saved, and the file stays as it was.")
                             .arg(untold_.join('\r'));
    told_ << waiting_;
    waiting_.clear();
    untold_.clear();
    platform::ShowNotice(text, platform::ApplicationTitle(), platform::Icon::Warning);
}

} // namespace zandrel
