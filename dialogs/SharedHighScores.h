#pragma once
// The high-score file is shared by every copy of the game that runs. Each
// copy remembers its own changes since it read the file (new entries, the
// hidden reset); saving takes the lock, reads the file again, applies only
// those changes and writes, so no copy removes what another stored meanwhile.

#include "dialogs/HighScoreTable.h"

#include <QString>

#include <optional>
#include <vector>

namespace zandrel {

class HighScoreChanges {
public:
    void Added(const HighScoreEntry& entry) { steps_.emplace_back(entry); }
    void Reset() { steps_.emplace_back(std::nullopt); }
    // Replays the changes on a table, in the order they were made.
    void ApplyTo(HighScoreTable& table) const;
    void Clear() { steps_.clear(); }

private:
    std::vector<std::optional<HighScoreEntry>> steps_; // nothing: the hidden reset
};

// Writes the table as all running copies have it: under the file's lock, the
// file read again with this copy's changes applied. The table then holds what
// was written and the changes are cleared. Without a whole file to read, the
// table is written as it stands. A failed write changes neither.
void SaveSharedHighScores(const QString& path, HighScoreTable& table, HighScoreChanges& changes);

// Makes the table what all running copies have stored, before it is shown:
// under the file's lock, the file read again with this copy's changes
// applied. The changes stay, as they are not written yet. Without a whole
// file to read, the table stays as it is.
void ReadSharedHighScores(const QString& path, HighScoreTable& table,
                          const HighScoreChanges& changes);

} // namespace zandrel
