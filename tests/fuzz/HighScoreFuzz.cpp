// The high-score reader on any file: whole entries before the first
// incomplete one are taken, the places below keep what they held, and what
// was read can be shown, ranked and written back unchanged.

#include "fileio/FileIO.h"
#include "tests/fuzz/FuzzSupport.h"
#include "dialogs/HighScoreTable.h"
#include "dialogs/UDlgHighScores.h"

#include <cstring>

using namespace zandrel;

namespace {

// The scores fall from 1000 by one per place, so each place is distinct and an entry that moved is
// noticed.
HighScoreTable MarkedTable() {
    HighScoreTable table{};
    for (int i = 0; i < HighScoreCount; ++i)
        table[static_cast<std::size_t>(i)] = MakeHighScoreEntry("kept", 7, 1000 - i, 40000.5);
    return table;
}

// The stamp is compared byte for byte, so whatever bit pattern the input put there must come back
// exactly.
bool SameEntry(const HighScoreEntry& a, const HighScoreEntry& b) {
    return a.Name() == b.Name() && a.Level == b.Level && a.Score == b.Score &&
           std::memcmp(&a.Stamp, &b.Stamp, sizeof a.Stamp) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFile file("scores.zsc");
    static const fuzz::ScratchFile copy("copy.zsc");
    file.Write(data, size);
    const HighScoreTable marked = MarkedTable();
    HighScoreTable table = marked;
    const QString path = QString::fromStdString(file.Path());
    bool shortFile = false;
    try {
        LoadHighScores(path, table);
    } catch (const FileError&) {
        shortFile = true;
    }
    // The division drops an incomplete last entry. Bytes after a full table do not make the file
    // short.
    const std::size_t whole = size / sizeof(HighScoreEntry);
    if (shortFile != (whole < HighScoreCount))
        fuzz::Broken("a file of " + std::to_string(size) + " bytes was taken as complete or short");
    // Does not run when the file filled the table.
    for (std::size_t i = whole; i < table.size(); ++i)
        if (!SameEntry(table[i], marked[i]))
            fuzz::Broken("a place below the last whole entry changed");

    for (const HighScoreEntry& entry : table) {
        if (entry.Name().size() > HighScoreNameSize)
            fuzz::Broken("a name longer than 16 characters");
        // The result is not used; the call only has to survive any stamp the input can hold.
        HighScoreStampText(entry.Stamp);
        HighScoreRank(table, entry.Score);
    }
    HighScoreTable ranked = table;
    // Works on a copy, so that the table saved below is still the one that was read.
    InsertHighScore(ranked, MakeHighScoreEntry("new", 3, table[4].Score, 45000.25));

    SaveHighScores(QString::fromStdString(copy.Path()), table);
    HighScoreTable reread = MarkedTable();
    // Not inside a try block: a complete table was just saved, so a FileError here ends the run as
    // a crash.
    LoadHighScores(QString::fromStdString(copy.Path()), reread);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (!SameEntry(table[i], reread[i]))
            fuzz::Broken("an entry changed on its way through the file");
    return 0;
}
