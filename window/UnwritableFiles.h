#pragma once
// Files the game could not write: play goes on, and the player is told once
// a session for each such file which one it is and why.

#include <QString>
#include <QStringList>

#include <functional>

namespace zandrel {

class UnwritableFiles {
public:
    // Runs the write of the file at `path`. A file error does not end the
    // caller: it is kept, to be told by TellNew unless told before.
    void Attempt(const QString& path, const std::function<void()>& write);
    // One notice for the files not told about yet in this session, if any.
    void TellNew();
    // The player was told about the file some other way.
    void Told(const QString& path);

private:
    QStringList told_;     // paths already told about
    QStringList untold_;   // "path: reason" lines waiting for TellNew
    QStringList waiting_;  // their paths
};

} // namespace zandrel
