/*
 * Tests the ten-place high-score table in memory and on disk. The first part checks ranking,
 * insertion, reset and the storage of names in sixteen bytes; the second saves and loads files in
 * a temporary folder. FullTable supplies the usual starting table, NamesOf shows the order of
 * entries, and Bytes compares whole tables, filler included. A saved file holds ten 32-byte
 * entries: name length at offset 0, name at 1, Pad at 17, a two-byte number at 18, score at 20 and
 * an eight-byte floating-point value at 24.
 */
#include "dialogs/HighScoreTable.h"
#include "fileio/FileIO.h"
#include "tests/dialogs/TempFolder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>

namespace zandrel::test {
namespace {

// Ten results, 1000 down to 100, named "P1" to "P10".
HighScoreTable FullTable() {
    HighScoreTable table;
    for (int rank = 1; rank <= HighScoreCount; ++rank)
        table[rank - 1] =
            MakeHighScoreEntry(QString("P%1").arg(rank), static_cast<std::uint16_t>(rank),
                               1100 - 100 * rank, 45000.0 + rank);
    return table;
}

QStringList NamesOf(const HighScoreTable& table) {
    QStringList names;
    for (const HighScoreEntry& entry : table)
        names << entry.Name();
    return names;
}

// Takes the raw memory of the table, so a comparison also covers Pad and the name bytes beyond
// NameLength, which comparing names and scores would miss.
std::string Bytes(const HighScoreTable& table) {
    return std::string(reinterpret_cast<const char*>(table.data()), sizeof table);
}

// A result goes below the scores equal to it. In the full table 800 stands behind 1000, 900 and
// 800 and so gets rank 4, while 150 beats the last score of 100 and gets 10. A score of 100 would
// come eleventh, which is reported as 0. In an empty table the zero scores count as equals too, so
// a result needs at least 1 to get a place.
TEST(HighScoreRankTest, RanksDirectlyBelowEqualScores) {
    const HighScoreTable empty{};
    const HighScoreTable full = FullTable();
    const struct {
        const HighScoreTable& Table;
        std::int32_t Score;
        int Expected;
    } cases[] = {
        {empty, 1, 1},  {empty, 0, 0},   {empty, -5, 0}, {full, 1001, 1}, {full, 1000, 2},
        {full, 800, 4}, {full, 150, 10}, {full, 100, 0}, {full, 99, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HighScoreRank(c.Table, c.Score), c.Expected) << c.Score;
}

TEST(InsertHighScoreTest, AScoreEqualToRankThreeTakesRankFourAndDropsTheLast) {
    HighScoreTable table = FullTable();
    const HighScoreEntry entry = MakeHighScoreEntry("New", 7, 800, 45100.5);
    EXPECT_EQ(InsertHighScore(table, entry), 4);
    EXPECT_EQ(NamesOf(table),
              QStringList({"P1", "P2", "P3", "New", "P4", "P5", "P6", "P7", "P8", "P9"}));
    EXPECT_EQ(std::memcmp(&table[3], &entry, sizeof entry), 0) << "all 32 bytes as given";
}

TEST(InsertHighScoreTest, RankTenReplacesTheLastAndMovesNothing) {
    HighScoreTable table = FullTable();
    EXPECT_EQ(InsertHighScore(table, MakeHighScoreEntry("Last", 1, 150, 0)), 10);
    EXPECT_EQ(NamesOf(table),
              QStringList({"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "Last"}));
}

TEST(InsertHighScoreTest, AScoreWithoutAPlaceChangesNothing) {
    HighScoreTable table = FullTable();
    EXPECT_EQ(InsertHighScore(table, MakeHighScoreEntry("Tie", 1, 100, 0)), 0);
    EXPECT_EQ(Bytes(table), Bytes(FullTable()));
}

TEST(ResetHighScoresTest, ZeroesTheScoresSoTheNextResultTakesRankOne) {
    HighScoreTable table = FullTable();
    ResetHighScores(table);
    for (const HighScoreEntry& entry : table)
        EXPECT_EQ(entry.Score, 0);
    // A reset leaves the names standing; with a score of 0 they lose even to a result of 1.
    EXPECT_EQ(NamesOf(table), NamesOf(FullTable()));
    EXPECT_EQ(InsertHighScore(table, MakeHighScoreEntry("Fresh", 1, 1, 0)), 1);
    EXPECT_EQ(table[1].Name(), "P1");
}

TEST(HighScoreEntryTest, NamesAreStoredAsUtf8CutAtACharacterWithinSixteenBytes) {
    // The limit is sixteen bytes, not sixteen letters. The first name fills it exactly: ë and Ω
    // take two bytes each, so the blank after "a" is byte 16 and is kept. In the accent case a
    // letter with its accent takes three bytes; five pairs make 15, and the sixth "e" would fit
    // alone but is dropped together with its accent.
    const struct {
        const char* Name;
        const char* Stored;
    } cases[] = {
        {"Zoë Ωmega & a very long tail", "Zoë Ωmega & a "},
        {"Łukasz Kowalski", "Łukasz Kowalski"}, // exactly 16 bytes
        {"Иван Петров", "Иван Пет"},            // 15: "р" would make 17
        {"山田太郎さん", "山田太郎さ"},         // five of three bytes
        {"王伟", "王伟"},
        {"محمد عبد الله", "محمد عبد "},
        {"😀😀😀😀😀", "😀😀😀😀"},                             // four of four bytes
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", // an accent stays with its letter
         "e\u0301e\u0301e\u0301e\u0301e\u0301"},
        {"", ""},
    };
    for (const auto& c : cases) {
        HighScoreEntry entry;
        entry.SetName(QString::fromUtf8(c.Name));
        const QByteArray expected(c.Stored);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(entry.NameChars), entry.NameLength),
                  expected)
            << c.Name;
        EXPECT_EQ(entry.Name(), QString::fromUtf8(expected)) << c.Name;
    }
}

// The choice is made for the whole name, not byte by byte. In the cut case the first two bytes are
// a valid character, but the lone \xD0 after them makes all three read as Latin-1: Ð, U+0098, Ð.
TEST(HighScoreEntryTest, StoredNamesReadAsUtf8WhenValidAndAsLatin1Otherwise) {
    const struct {
        const char* Case;
        QByteArray Stored;
        QString Expected;
    } cases[] = {
        {"UTF-8", "Zo\xC3\xAB", QString::fromUtf8("Zoë")},
        {"Latin-1", "Zo\xEB M\xFCller", QString::fromUtf8("Zoë Müller")},
        {"Latin-1 with a byte that starts a UTF-8 sequence", "J\xFCrgen \xC6",
         QString::fromUtf8("Jürgen Æ")},
        {"UTF-8 cut inside a character", "\xD0\x98\xD0", QString::fromUtf8("Ð\u0098Ð")},
        {"plain ASCII", "Ann", "Ann"},
    };
    for (const auto& c : cases) {
        HighScoreEntry entry;
        entry.NameLength = static_cast<std::uint8_t>(c.Stored.size());
        // The bytes go in directly because SetName stores text as UTF-8 and so could not produce
        // the Latin-1 cases. No case may be longer than the sixteen bytes of NameChars.
        std::memcpy(entry.NameChars, c.Stored.constData(),
                    static_cast<std::size_t>(c.Stored.size()));
        EXPECT_EQ(entry.Name(), c.Expected) << c.Case;
    }
}

// Only the last dot of the file's own name starts an extension: b.c.d becomes b.c.zsc, and the dot
// in the folder v1.2 is left alone.
TEST(HighScoreFileNameTest, ReplacesOrAddsTheExtension) {
    const struct {
        QString Executable;
        QString Expected;
    } cases[] = {
        {"/usr/games/Zandrel", "/usr/games/Zandrel.zsc"},
        {"/opt/zandrel/Zandrel.exe", "/opt/zandrel/Zandrel.zsc"},
        {"/opt/v1.2/Zandrel", "/opt/v1.2/Zandrel.zsc"},
        {"/opt/b.c.d", "/opt/b.c.zsc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HighScoreFileName(c.Executable), c.Expected);
}

// Flipping all eight bits turns 'a', 0x61, into 0x9E. A second pass restores the byte, so one
// function serves both directions.
TEST(ScrambleNameTest, ComplementsEveryByte) {
    EXPECT_EQ(ScrambleName("abc"), QByteArray("\x9E\x9D\x9C"));
    EXPECT_EQ(ScrambleName(ScrambleName("Zo\xEB")), QByteArray("Zo\xEB"));
}

class HighScoreFileTest : public ::testing::Test {
protected:
    // Must stay above path_: members are initialised in the order of their declaration, and path_
    // asks folder_ for its path.
    TempFolder folder_;
    std::string path_ = folder_.PathOf("Zandrel.zsc");
    QString qpath_ = QString::fromStdString(path_);
};

TEST_F(HighScoreFileTest, StoresNamesComplementedAndEverythingElseAsHeld) {
    HighScoreTable table{};
    table[0] = MakeHighScoreEntry("abc", 0x0102, 0x03040506, 1.5);
    table[0].NameChars[5] = 'x'; // beyond the length: stored as held
    table[0].Pad = 0x77;
    SaveHighScores(qpath_, table);

    const std::string file = TempFolder::Read(path_);
    ASSERT_EQ(file.size(), 320u);
    EXPECT_EQ(file.substr(0, 4), "\x03\x9E\x9D\x9C");
    // Offset 6 is NameChars[5], beyond the three letters, so it is not complemented.
    EXPECT_EQ(file[6], 'x');
    // Pad, then the two numbers with their lowest byte first: 0x0102 becomes 02 01 and 0x03040506
    // becomes 06 05 04 03.
    EXPECT_EQ(file.substr(17, 7), std::string("\x77\x02\x01\x06\x05\x04\x03", 7));
    const double stamp = 1.5;
    EXPECT_EQ(file.substr(24, 8), std::string(reinterpret_cast<const char*>(&stamp), 8));
    // The nine unused entries are 9 * 32 = 288 bytes. Their names have length 0, so nothing in
    // them is complemented and the zeros do not turn into 0xFF.
    EXPECT_EQ(file.substr(32), std::string(288, '\0'));
    EXPECT_EQ(table[0].Name(), "abc") << "the table keeps the plain names";
}

TEST_F(HighScoreFileTest, SavingAndLoadingGivesTheSameTableBack) {
    HighScoreTable table = FullTable();
    table[2].SetName(QString::fromUtf8("Zoë & Ünal"));
    table[9].Pad = 0xFF;
    SaveHighScores(qpath_, table);
    HighScoreTable loaded{};
    LoadHighScores(qpath_, loaded);
    EXPECT_EQ(Bytes(loaded), Bytes(table));
    EXPECT_EQ(loaded[2].Name(), QString::fromUtf8("Zoë & Ünal"));

    SaveHighScores(qpath_, loaded);
    HighScoreTable again{};
    LoadHighScores(qpath_, again);
    EXPECT_EQ(Bytes(again), Bytes(table));
}

// A table written before names took any script: Latin-1 names, one byte a
// character, complemented; filler beyond the names and in the pad bytes.
std::string Latin1TableFile() {
    // The third name is split into two literals because a hex escape takes every hex digit that
    // follows: joined, \xF8 would swallow the "b" of "bing".
    const char* const names[] = {"Zo\xEB M\xFCller",
                                 "J\xFCrgen",
                                 "\xC6r\xF8sk\xF8"
                                 "bing",
                                 "Ann",
                                 "Fran\xE7ois",
                                 "",
                                 "",
                                 "",
                                 "",
                                 ""};
    std::string file(320, '\0');
    for (int rank = 0; rank < HighScoreCount; ++rank) {
        char* entry = file.data() + rank * 32;
        const QByteArray name = ScrambleName(names[rank]);
        entry[0] = static_cast<char>(name.size());
        std::memcpy(entry + 1, name.constData(), static_cast<std::size_t>(name.size()));
        entry[16] = static_cast<char>(0xA5); // what the old game left beyond the name
        entry[17] = static_cast<char>(rank);
        entry[18] = static_cast<char>(rank + 1);
        // The low byte of the score: 100 for the first name down to 96 for the fifth, and 0 for
        // the empty places, which keeps the table in descending order.
        entry[20] = static_cast<char>(names[rank][0] ? 100 - rank : 0);
        entry[31] = 0x40;
    }
    return file;
}

TEST_F(HighScoreFileTest, ATableWithLatin1NamesReadsAsBeforeAndIsWrittenBackUnchanged) {
    const std::string old = Latin1TableFile();
    TempFolder::Write(path_, old);
    HighScoreTable table{};
    LoadHighScores(qpath_, table);
    EXPECT_EQ(NamesOf(table).mid(0, 5),
              QStringList({QString::fromUtf8("Zoë Müller"), QString::fromUtf8("Jürgen"),
                           QString::fromUtf8("Ærøskøbing"), "Ann", QString::fromUtf8("François")}));
    SaveHighScores(qpath_, table);
    EXPECT_EQ(TempFolder::Read(path_), old);

    // A new name joins in UTF-8; the old ones keep their bytes.
    InsertHighScore(table, MakeHighScoreEntry(QString::fromUtf8("Łukasz"), 3, 100, 46000.0));
    SaveHighScores(qpath_, table);
    const std::string written = TempFolder::Read(path_);
    // The new score of 100 ties with the first entry, which therefore stays first.
    EXPECT_EQ(written.substr(0, 32), old.substr(0, 32));
    EXPECT_EQ(written.substr(1 * 32 + 1, 7), ScrambleName("\xC5\x81ukasz").toStdString());
    // The old entries two to nine have moved down one place, byte for byte, and the old tenth has
    // dropped out.
    EXPECT_EQ(written.substr(2 * 32, 8 * 32), old.substr(1 * 32, 8 * 32));
    HighScoreTable again{};
    LoadHighScores(qpath_, again);
    EXPECT_EQ(again[1].Name(), QString::fromUtf8("Łukasz"));
    EXPECT_EQ(again[2].Name(), QString::fromUtf8("Jürgen"));
}

TEST_F(HighScoreFileTest, ASaveCreatesTheGamesMissingDataFolder) {
    const QString nested = folder_.QPathOf("share/zandrel/zandrel.zsc");
    SaveHighScores(nested, FullTable());
    HighScoreTable loaded{};
    LoadHighScores(nested, loaded);
    EXPECT_EQ(Bytes(loaded), Bytes(FullTable()));
}

TEST_F(HighScoreFileTest, NoFileLeavesTheTableAsItIs) {
    HighScoreTable table = FullTable();
    LoadHighScores(qpath_, table);
    EXPECT_EQ(Bytes(table), Bytes(FullTable()));
}

TEST_F(HighScoreFileTest, AStoredLengthAbove16CountsAs16) {
    std::string file(320, '\0');
    file[0] = static_cast<char>(200);
    // Fills all sixteen name bytes. A length of 200 taken literally would run over the numbers and
    // into later entries.
    const QByteArray stored = ScrambleName("SixteenLetters!!");
    std::memcpy(file.data() + 1, stored.constData(), 16);
    file[20] = 5; // score 5
    TempFolder::Write(path_, file);
    HighScoreTable table{};
    LoadHighScores(qpath_, table);
    EXPECT_EQ(table[0].Name(), "SixteenLetters!!");
    EXPECT_EQ(table[0].Score, 5);
}

TEST_F(HighScoreFileTest, AShortFileLoadsTheCompleteEntriesAndThenFails) {
    HighScoreTable written = FullTable();
    written[0].SetName("Winner");
    SaveHighScores(qpath_, written);
    // 100 bytes are three entries of 32 and four bytes of the fourth.
    TempFolder::Write(path_, TempFolder::Read(path_).substr(0, 100));

    HighScoreTable table{};
    table[3] = MakeHighScoreEntry("Kept", 1, 42, 0);
    try {
        LoadHighScores(qpath_, table);
        FAIL() << "a 100-byte file loaded without error";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "Read beyond end of file");
    }
    // The fourth place keeps what it held, so the four stray bytes are not copied into it, and the
    // three complete entries stay loaded despite the error.
    EXPECT_EQ(NamesOf(table), QStringList({"Winner", "P2", "P3", "Kept", "", "", "", "", "", ""}));
}

TEST_F(HighScoreFileTest, ALongerFileLoadsItsFirstTenEntries) {
    SaveHighScores(qpath_, FullTable());
    TempFolder::Write(path_, TempFolder::Read(path_) + std::string(32, 'z'));
    HighScoreTable table{};
    LoadHighScores(qpath_, table);
    EXPECT_EQ(Bytes(table), Bytes(FullTable()));
}

TEST_F(HighScoreFileTest, AFailedSaveIsReported) {
    const QString folderInTheWay = folder_.QPathOf("folder.zsc");
    std::filesystem::create_directory(folderInTheWay.toStdString());
    EXPECT_THROW(SaveHighScores(folderInTheWay, FullTable()), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay.toStdString()));
}

} // namespace
} // namespace zandrel::test
