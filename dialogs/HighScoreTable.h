#pragma once
// The ten best results and their file. An entry is 32 bytes, the same in
// memory and in the file (little-endian); the file is the ten entries in rank
// order with the name bytes complemented. A name is UTF-8, or Latin-1 in
// tables written before names took any script (dialogs/HighScoreName.h).

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zandrel {

inline constexpr int HighScoreCount = 10;
inline constexpr int HighScoreNameSize = 16;

struct HighScoreEntry {
    std::uint8_t NameLength = 0;
    std::uint8_t NameChars[HighScoreNameSize] = {};
    std::uint8_t Pad = 0;
    std::uint16_t Level = 0;
    std::int32_t Score = 0;
    double Stamp = 0.0; // local date and time in days since 30 December 1899

    // The name its significant bytes (at most 16) spell.
    QString Name() const;
    // Stores as much of the name as fits 16 bytes of UTF-8, whole characters.
    void SetName(const QString& name);
};

static_assert(sizeof(HighScoreEntry) == 32);
static_assert(std::is_trivially_copyable_v<HighScoreEntry>);
static_assert(std::is_standard_layout_v<HighScoreEntry>);
static_assert(offsetof(HighScoreEntry, NameLength) == 0);
static_assert(offsetof(HighScoreEntry, NameChars) == 1);
static_assert(offsetof(HighScoreEntry, Pad) == 17);
static_assert(offsetof(HighScoreEntry, Level) == 18);
static_assert(offsetof(HighScoreEntry, Score) == 20);
static_assert(offsetof(HighScoreEntry, Stamp) == 24);

// Rank 1 at index 0; an entry with a Score below 1 is an empty place.
using HighScoreTable = std::array<HighScoreEntry, HighScoreCount>;

// The entry of a finished game; the name is cut to 16 bytes.
HighScoreEntry MakeHighScoreEntry(const QString& name, std::uint16_t level, std::int32_t score,
                                  double stamp);

// Complements every byte: the file's form of a name and back.
QByteArray ScrambleName(const QByteArray& name);

// The executable's path with its extension replaced by ".zsc" (added when it
// has none).
QString HighScoreFileName(const QString& executablePath);

// Reads the file into the table. No file: nothing changes. A short file: the
// entries before the first incomplete one are taken, then FileError "Read
// beyond end of file". A stored name length above 16 counts as 16.
void LoadHighScores(const QString& path, HighScoreTable& table);
// Writes the table atomically.
void SaveHighScores(const QString& path, const HighScoreTable& table);

// The rank 1 to 10 a score would take (directly below equal scores), or 0.
int HighScoreRank(const HighScoreTable& table, std::int32_t score);
// Puts the entry at its rank, moving the ones below down by one and dropping
// the last; returns the rank, or 0 when the entry takes no place.
int InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry);

// The hidden reset: every score becomes 0, names, levels and stamps stay.
void ResetHighScores(HighScoreTable& table);

} // namespace zandrel
