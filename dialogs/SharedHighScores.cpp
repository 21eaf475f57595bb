#include "dialogs/SharedHighScores.h"

#include "fileio/FileIO.h"
#include "platform/FileFolder.h"
#include "platform/FileLock.h"

#include <QFileInfo>

namespace zandrel {

void HighScoreChanges::ApplyTo(HighScoreTable& table) const {
    // Order matters: a reset clears the scores inserted before it, but not those after.
    for (const std::optional<HighScoreEntry>& step : steps_) {
        if (step)
            InsertHighScore(table, *step);
        else
            ResetHighScores(table);
    }
}

namespace {

// The table in the file, or nothing when there is no whole file to read.
std::optional<HighScoreTable> StoredTable(const QString& path) {
    if (!QFileInfo::exists(path))
        return std::nullopt;
    // Loading into a local table discards the entries a short file delivers before it throws.
    HighScoreTable stored{};
    try {
        LoadHighScores(path, stored);
    } catch (const FileError&) {
        return std::nullopt;
    }
    return stored;
}

} // namespace

void SaveSharedHighScores(const QString& path, HighScoreTable& table, HighScoreChanges& changes) {
    // The lock file lives in the data folder, so the folder comes first.
    platform::CreateFolderOf(path);
    const platform::FileLock lock(path);
    HighScoreTable merged = table;
    if (const std::optional<HighScoreTable> stored = StoredTable(path)) {
        merged = *stored;
        changes.ApplyTo(merged);
    }
    SaveHighScores(path, merged);
    table = merged;
    changes.Clear();
}

void ReadSharedHighScores(const QString& path, HighScoreTable& table,
                          const HighScoreChanges& changes) {
    const platform::FileLock lock(path);
    if (std::optional<HighScoreTable> stored = StoredTable(path)) {
        changes.ApplyTo(*stored);
        table = *stored;
    }
}

} // namespace zandrel
