// A game killed while it wrote leaves its temporary file beside the file. The
// next write in that folder removes such a file once its writer has gone,
// and nothing else: not a live writer's, not one of another machine's, not
// another user's, not a name that only looks like one of ours, not a folder
// or a link.

#include "fileio/FileIO.h"
#include "fileio/TemporaryFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;

// The process id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A process that runs until the test ends it: a writer still at work.
class RunningProcess {
public:
    RunningProcess() : pid_(::fork()) {
        if (pid_ == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~RunningProcess() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

// The name a write of `target` by process `writer` goes through.
std::string TemporaryName(const std::string& target, pid_t writer,
                          const std::string& random = "0123456789abcdef",
                          const std::string& host = TemporaryNameHost()) {
    return "." + target + "~zandrel-" + host + "-" + std::to_string(writer) + "-" + random;
}

class StrayTemporaryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/zandrel-stray-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(StrayTemporaryFileTest, OnlyTheGamesOwnFilesOfEndedWritersGo) {
    const pid_t ended = EndedProcess();
    const RunningProcess running;
    const bool root = ::geteuid() == 0;
    enum class Kind { File, Folder, Link, OtherUsersFile };
    const struct {
        const char* Case;
        std::string Name;
        Kind What;
        bool Removed;
    } cases[] = {
        {"an ended writer's, of the saved game", TemporaryName("game.zdl", ended), Kind::File, true},
        {"an ended writer's, of another file in the folder",
         TemporaryName("Kestrum.ini", ended, "fedcba9876543210"), Kind::File, true},
        {"a running writer's", TemporaryName("game.zdl", running.pid()), Kind::File, false},
        {"this process's own", TemporaryName("Zandrel.zsc", ::getpid()), Kind::File, false},
        {"another machine's, on a shared home",
         TemporaryName("game.zdl", ended, "0123456789abcdef", "elsewhere.example"), Kind::File,
         false},
        {"the old fixed name", "game.zdl.tmp-" + std::to_string(ended), Kind::File, false},
        {"a name with too few random digits", TemporaryName("game.zdl", ended, "0123"), Kind::File,
         false},
        {"a name with capital digits", TemporaryName("game.zdl", ended, "0123456789ABCDEF"),
         Kind::File, false},
        {"a name that is not hidden", TemporaryName("game.zdl", ended).substr(1), Kind::File, false},
        {"a folder of such a name", TemporaryName("a.zdl", ended), Kind::Folder, false},
        {"a link of such a name", TemporaryName("b.zdl", ended), Kind::Link, false},
        {"another user's file of such a name", TemporaryName("c.zdl", ended), Kind::OtherUsersFile,
         false},
    };
    for (const auto& c : cases) {
        const fs::path path = folder_ / c.Name;
        switch (c.What) {
        case Kind::Folder:
            fs::create_directory(path);
            break;
        case Kind::Link:
            std::ofstream(folder_ / "linked") << "kept";
            fs::create_symlink("linked", path);
            break;
        case Kind::OtherUsersFile:
            if (!root)
                continue; // only root can give a file to another user
            std::ofstream(path) << "theirs";
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
            break;
        case Kind::File:
            std::ofstream(path) << "half a game";
            break;
        }
    }
    const std::string saved = "the new game";
    WriteFileAtomically((folder_ / "game.zdl").string(), saved.data(), saved.size());

    for (const auto& c : cases) {
        if (c.What == Kind::OtherUsersFile && !root)
            continue;
        const bool gone = !fs::exists(fs::symlink_status(folder_ / c.Name));
        EXPECT_EQ(gone, c.Removed) << c.Case;
    }
    EXPECT_TRUE(fs::exists(folder_ / "linked")) << "a link's target stays";
    std::ifstream in(folder_ / "game.zdl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
}

// The name a real write takes is one the removal recognises as this
// process's, and no two writes take the same name.
TEST(TemporaryNameTest, AWritesOwnNameTellsItsWriterAndIsNeverTheSame) {
    const std::string first = NewTemporaryName("game.zdl");
    const std::string second = NewTemporaryName("game.zdl");
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second, NewTemporaryName(std::string(255, 'x'))}) {
        EXPECT_LE(name.size(), 255u) << name;
        const std::optional<TemporaryFileWriter> writer = WriterOfTemporaryFile(name);
        ASSERT_TRUE(writer) << name;
        EXPECT_EQ(writer->Host, TemporaryNameHost()) << name;
        EXPECT_EQ(writer->Process, ::getpid()) << name;
    }
}

} // namespace
} // namespace zandrel::test
