#include "window/UnwritableFiles.h"

#include "fileio/FileIO.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace zandrel {

namespace {

// The reason alone: the settings file's error names the file in front of it.
QString Reason(const QString& path, const FileError& error) {
    QString reason = QString::fromUtf8(error.what());
    const QString named = QStringLiteral("Unable to write to %1: ").arg(path);
    if (reason.startsWith(named))
        reason.remove(0, named.size());
    return reason;
}

} // namespace

void UnwritableFiles::Attempt(const QString& path, const std::function<void()>& write) {
    try {
        write();
    } catch (const FileError& error) {
        if (told_.contains(path) || waiting_.contains(path))
            return;
        waiting_ << path;
        untold_ << QStringLiteral("\"%1\": %2").arg(path, Reason(path, error));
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
                             "TFormMain",
                             "Zandrel cannot write to:\r\r%1\r\rThe game goes on; what belongs in "
                             "the file is not saved, and the file stays as it was.")
                             .arg(untold_.join('\r'));
    told_ << waiting_;
    waiting_.clear();
    untold_.clear();
    platform::ShowNotice(text, platform::ApplicationTitle(), platform::Icon::Warning);
}

} // namespace zandrel
