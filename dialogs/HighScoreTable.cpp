/*
 * Ranks scores in memory and keeps the table on disk as the raw bytes of its entries, with the
 * significant name bytes complemented. Complementing twice gives the original byte back, so
 * loading and saving share one scrambling step. Ranking and inserting both count on the entries
 * running from the highest score to the lowest. Loading leaves the caller's table as it was when
 * the file does not exist.
 */
#include "dialogs/HighScoreTable.h"

#include "dialogs/HighScoreName.h"
#include "fileio/FileIO.h"
#include "platform/FileFolder.h"
#include "textmark/TextMark.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cstring>

namespace zandrel {

static_assert(std::endian::native == std::endian::little,
              "the high-score file is the little-endian image of the table");

namespace {

constexpr std::size_t EntrySize = sizeof(HighScoreEntry);

int StoredLength(const HighScoreEntry& entry) {
    return std::min<int>(entry.NameLength, HighScoreNameSize);
}

// Complements the significant name bytes in place.
void ScrambleInPlace(HighScoreEntry& entry) {
    const QByteArray turned = ScrambleName(
        QByteArray(reinterpret_cast<const char*>(entry.NameChars), StoredLength(entry)));
    std::memcpy(entry.NameChars, turned.constData(), static_cast<std::size_t>(turned.size()));
}

std::string PathOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

QString HighScoreEntry::Name() const {
    return DecodedName(QByteArray(reinterpret_cast<const char*>(NameChars), StoredLength(*this)));
}

void HighScoreEntry::SetName(const QString& name) {
    const QByteArray stored = NameFittingBytes(name, HighScoreNameSize).toUtf8();
    NameLength = static_cast<std::uint8_t>(stored.size());
    std::memcpy(NameChars, stored.constData(), static_cast<std::size_t>(stored.size()));
}

HighScoreEntry MakeHighScoreEntry(const QString& name, std::uint16_t level, std::int32_t score,
                                  double stamp) {
    HighScoreEntry entry;
    entry.SetName(name);
    entry.Level = level;
    entry.Score = score;
    entry.Stamp = stamp;
    return entry;
}

QByteArray ScrambleName(const QByteArray& name) {
    QByteArray scrambled = name;
    for (char& c : scrambled)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    return scrambled;
}

QString HighScoreFileName(const QString& executablePath) {
    const qsizetype folderEnd = executablePath.lastIndexOf('/') + 1;
    const qsizetype dot = executablePath.lastIndexOf('.');
    // A dot counts as the start of an extension only after the last slash: in
    // "/opt/game.d/zandrel" the name starts at 12 and the dot is at 9, so nothing is cut off.
    const QString stem = dot >= folderEnd ? executablePath.left(dot) : executablePath;
    return stem + ".zsc";
}

void LoadHighScores(const QString& path, HighScoreTable& table) {
    if (!QFileInfo::exists(path))
        return;
    // A byte past the table is as far as a read goes, whatever the file is.
    const std::vector<unsigned char> bytes =
        ReadFileUpTo(PathOf(path), sizeof(HighScoreTable) + 1);
    for (std::size_t rank = 0; rank < table.size(); ++rank) {
        if (bytes.size() < (rank + 1) * EntrySize)
            throw FileError(ZANDREL_MARK("FileError", "Read beyond end of file"));
        HighScoreEntry entry;
        std::memcpy(&entry, bytes.data() + rank * EntrySize, EntrySize);
        // The length byte comes from the file and may exceed HighScoreNameSize; it is clamped
        // before the entry enters the table.
        entry.NameLength = static_cast<std::uint8_t>(StoredLength(entry));
        ScrambleInPlace(entry);
        table[rank] = entry;
    }
}

void SaveHighScores(const QString& path, const HighScoreTable& table) {
    // Scrambling works in place, so it is done on a copy and the caller's names stay readable.
    HighScoreTable stored = table;
    for (HighScoreEntry& entry : stored)
        ScrambleInPlace(entry);
    platform::CreateFolderOf(path); // the game's data folder, on first need
    WriteFileAtomically(PathOf(path), stored.data(), sizeof stored);
}

// Ranks count from 1, and 0 means the score has no place. The comparison is strict, so a tie goes
// below the older entry: 500 against 900, 500, 100 gets rank 3.
int HighScoreRank(const HighScoreTable& table, std::int32_t score) {
    for (std::size_t rank = 0; rank < table.size(); ++rank)
        if (table[rank].Score < score)
            return static_cast<int>(rank) + 1;
    return 0;
}

int InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry) {
    const int rank = HighScoreRank(table, entry.Score);
    if (rank == 0)
        return 0;
    // Moves the entries from this rank on down by one, dropping the last; copying from the back
    // keeps the overlapping ranges from overwriting entries not yet moved.
    std::copy_backward(table.begin() + (rank - 1), table.end() - 1, table.end());
    table[rank - 1] = entry;
    return rank;
}

// Clears the scores alone; names, levels and stamps stay until new entries push them out.
void ResetHighScores(HighScoreTable& table) {
    for (HighScoreEntry& entry : table)
        entry.Score = 0;
}

} // namespace zandrel
