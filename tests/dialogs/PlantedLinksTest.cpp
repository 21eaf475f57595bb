// A folder the player shares with another user who may write into it (a
// group folder without the sticky bit). That user plants links, to files of
// the player's, at every name a write used to go through: the saved game's,
// the high-score file's and the settings file's temporary names and the
// high-score lock. The player's saves write their own files and nothing the
// links point to. Two real users: the test needs root to become them.

#include "dialogs/SharedHighScores.h"
#include "fileio/FileIO.h"
#include "platform/IniFile.h"
#include "tests/fileio/OtherUser.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder made for the test, removed at the end.
class MadeFolder {
public:
    MadeFolder(uid_t owner, mode_t mode) {
        char name[] = "/tmp/zandrel-planted-XXXXXX";
        path_ = ::mkdtemp(name) ? fs::path(name) : fs::path();
        ok_ = !path_.empty() && ::chown(name, owner, owner) == 0 && ::chmod(name, mode) == 0;
    }
    ~MadeFolder() { fs::remove_all(path_); }
    MadeFolder(const MadeFolder&) = delete;
    MadeFolder& operator=(const MadeFolder&) = delete;
    bool ok() const { return ok_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
    bool ok_ = false;
};

// The player's three saves into the shared folder, in a process of the
// player's own that waits until `go` is readable. Returns the process.
pid_t PlayerSavesWhenTold(const MadeFolder& shared, int go) {
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    char ready = 0;
    if (::read(go, &ready, 1) != 1 || ::setgroups(0, nullptr) != 0 || ::setgid(kPlayer) != 0 ||
        ::setuid(kPlayer) != 0)
        ::_exit(2);
    try {
        const std::string game = "the player's game";
        WriteFileAtomically((shared / "game.zdl").string(), game.data(), game.size());
        HighScoreTable table{};
        HighScoreChanges changes;
        const HighScoreEntry entry = MakeHighScoreEntry("Ann", 3, 900, 46000.0);
        InsertHighScore(table, entry);
        changes.Added(entry);
        SaveSharedHighScores(QFile::decodeName((shared / "Zandrel.zsc").c_str()), table, changes);
        platform::IniFile settings((shared / "Kestrum.ini").string());
        settings.WriteString("Zandrel Options", "Sound", "1");
        settings.Save();
    } catch (const std::exception&) {
        ::_exit(3);
    }
    ::_exit(0);
}

TEST(PlantedLinksTest, AnotherUsersLinksNeverRedirectAWrite) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as the player and as another user";
    const MadeFolder shared(0, 0777); // anyone may add names, no sticky bit
    const MadeFolder own(kPlayer, 0755);
    ASSERT_TRUE(shared.ok() && own.ok());
    const std::string kept = "the player's own file";
    const char* victims[] = {"letter.txt", "notes.txt", "diary.txt"};
    for (const char* victim : victims) {
        std::ofstream(own / victim) << kept;
        ASSERT_EQ(::chown((own / victim).c_str(), kPlayer, kPlayer), 0);
    }

    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t player = PlayerSavesWhenTold(shared, go[0]);
    ::close(go[0]);
    const std::string suffix = ".tmp-" + std::to_string(player);
    const struct {
        std::string Name;
        fs::path Target;
    } links[] = {
        {"game.zdl" + suffix, own / "letter.txt"},
        {"Zandrel.zsc" + suffix, own / "notes.txt"},
        {"Kestrum.ini" + suffix, own / "diary.txt"},
        {"Zandrel.zsc.lock", own / "made-by-the-lock"},
    };
    const std::optional<std::string> planted = RunAsUser(kOtherUser, [&] {
        std::ostringstream wrong;
        for (const auto& link : links) {
            std::error_code error;
            fs::create_symlink(link.Target, shared / link.Name, error);
            if (error)
                wrong << link.Name << ": " << error.message() << "; ";
        }
        return wrong.str();
    });
    ASSERT_EQ(planted, std::optional<std::string>("")) << "the other user planted the links";

    ASSERT_EQ(::write(go[1], "x", 1), 1);
    ::close(go[1]);
    int status = 0;
    ::waitpid(player, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save succeeded";

    for (const char* victim : victims)
        EXPECT_EQ(Contents(own / victim), kept) << victim;
    EXPECT_FALSE(fs::exists(own / "made-by-the-lock"));
    EXPECT_EQ(Contents(shared / "game.zdl"), "the player's game");
    for (const char* name : {"game.zdl", "Zandrel.zsc", "Kestrum.ini"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shared / name))) << name;
        struct stat info {};
        ASSERT_EQ(::lstat((shared / name).c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kPlayer) << name;
    }
    EXPECT_EQ(fs::file_size(shared / "Zandrel.zsc"), sizeof(HighScoreTable));
    for (const auto& link : links)
        EXPECT_TRUE(fs::is_symlink(shared / link.Name)) << link.Name << ", another user's, stays";
}

} // namespace
} // namespace zandrel::test
