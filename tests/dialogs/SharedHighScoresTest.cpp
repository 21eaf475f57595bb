// Two games running at once keep each other's high scores: each stands here
// for one process with its own table and its own changes.

#include "dialogs/SharedHighScores.h"
#include "fileio/FileIO.h"
#include "tests/dialogs/TempFolder.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace zandrel::test {
namespace {

// One running game: what it read from the file and what it did since.
struct RunningGame {
    explicit RunningGame(const QString& path) : Path(path) { LoadHighScores(Path, Table); }
    void Finish(const char* name, std::int32_t score) {
        const HighScoreEntry entry = MakeHighScoreEntry(name, 5, score, 46000.0);
        InsertHighScore(Table, entry);
        Changes.Added(entry);
        SaveSharedHighScores(Path, Table, Changes);
    }
    void HiddenReset() {
        ResetHighScores(Table);
        Changes.Reset();
    }
    void Close() { SaveSharedHighScores(Path, Table, Changes); }

    QString Path;
    HighScoreTable Table{};
    HighScoreChanges Changes;
};

// The listed places of the file as "name score".
QStringList Stored(const QString& path) {
    HighScoreTable table{};
    LoadHighScores(path, table);
    QStringList places;
    for (const HighScoreEntry& entry : table)
        if (entry.Score > 0)
            places << QString("%1 %2").arg(entry.Name()).arg(entry.Score);
    return places;
}

class SharedHighScoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        HighScoreTable table{};
        table[0] = MakeHighScoreEntry("Ann", 9, 1000, 45000.0);
        table[1] = MakeHighScoreEntry("Bob", 4, 500, 45000.0);
        SaveHighScores(path_, table);
    }
    TempFolder folder_;
    QString path_ = QString::fromStdString(folder_.PathOf("Zandrel.zsc"));
};

TEST_F(SharedHighScoresTest, EachGameKeepsWhatTheOtherStoredSinceItRead) {
    RunningGame first(path_);
    RunningGame second(path_);
    first.Finish("Иван Пет", 800);
    second.Finish("山田太郎", 700);
    EXPECT_EQ(Stored(path_), QStringList({"Ann 1000", "Иван Пет 800", "山田太郎 700", "Bob 500"}));
    // The one closed last no longer writes its old table over the other's entries.
    first.Close();
    second.Close();
    EXPECT_EQ(Stored(path_), QStringList({"Ann 1000", "Иван Пет 800", "山田太郎 700", "Bob 500"}));
    EXPECT_EQ(first.Table[2].Name(), "山田太郎") << "saving brings the other's entries in";
}

TEST_F(SharedHighScoresTest, TheHiddenResetClearsWhatWasStoredWhenItIsSaved) {
    RunningGame first(path_);
    RunningGame second(path_);
    first.Finish("Иван Пет", 800);
    second.HiddenReset();
    second.Finish("Eve", 50);
    EXPECT_EQ(Stored(path_), QStringList({"Eve 50"}));
    first.Finish("Fay", 60);
    first.Close();
    EXPECT_EQ(Stored(path_), QStringList({"Fay 60", "Eve 50"}));
}

TEST_F(SharedHighScoresTest, WithoutAWholeFileTheTableIsWrittenAsItStands) {
    RunningGame game(path_);
    game.Finish("Cid", 800);
    for (const std::string& damage : {std::string(), std::string(100, '\x55')}) {
        QFile::remove(path_);
        if (!damage.empty())
            TempFolder::Write(path_.toStdString(), damage);
        game.Close();
        EXPECT_EQ(Stored(path_), QStringList({"Ann 1000", "Cid 800", "Bob 500"}))
            << damage.size() << " bytes before";
    }
}

// Two games (two processes) that save their first high score at the same
// moment, on an account with no data folder yet: the folder is made before
// the lock is taken, so the second waits for the first and both entries stay.
TEST(FirstHighScoreSaveTest, TwoGamesAtOnceKeepBothEntries) {
    const TempFolder folder;
    for (int round = 0; round < 30; ++round) {
        const QString path =
            QString::fromStdString(folder.PathOf("round" + std::to_string(round))) +
            "/zandrel/Zandrel.zsc";
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        auto game = [&](const char* name, std::int32_t score) {
            const pid_t child = ::fork();
            if (child != 0)
                return child;
            HighScoreTable table{};
            HighScoreChanges changes;
            const HighScoreEntry entry = MakeHighScoreEntry(name, 2, score, 46000.0);
            InsertHighScore(table, entry);
            changes.Added(entry);
            ::close(start[1]);
            char go = 0;
            (void)!::read(start[0], &go, 1); // both start when the pipe closes
            try {
                SaveSharedHighScores(path, table, changes);
            } catch (const FileError&) {
                ::_exit(1);
            }
            ::_exit(0);
        };
        const pid_t games[] = {game("Ann", 300), game("Bob", 200)};
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t each : games) {
            int status = 0;
            ::waitpid(each, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        ASSERT_EQ(Stored(path), QStringList({"Ann 300", "Bob 200"})) << "round " << round;
    }
}

} // namespace
} // namespace zandrel::test
