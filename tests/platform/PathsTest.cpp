/*
 * Checks which folders are chosen for the game's resources and for its scores, given the folder of
 * the executable. Cases that depend on what exists on disk build it in a GameTree of their own;
 * the score tests also fix the environment with ScopedEnvironment, so the result does not depend
 * on the user who runs them. Folders are passed in and expected back with a slash at the end.
 */
#include "platform/Paths.h"
#include "tests/platform/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace zandrel::test {
namespace {

using platform::ResourceHome;
using platform::ScoreFolder;

// A tree shaped like a build folder, an installed prefix, or both.
class GameTree {
public:
    // Makes the parents too, so "share/zandrel/ZandrelRes" alone is enough. ASSERT_TRUE returns
    // only from the function it stands in, which must therefore return void; the test itself runs
    // on after a failure.
    void Folder(const QString& path) const { ASSERT_TRUE(QDir().mkpath(Path(path))); }
    // Creates an empty file but no folders: its parent must have been made with Folder first.
    void File(const QString& path) const {
        QFile file(Path(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Path(const QString& path) const { return root_.path() + '/' + path; }

private:
    QTemporaryDir root_;
};

TEST(ResourceHomeTest, PrefersTheExecutablesFolderThenTheInstalledShareFolder) {
    // Expected is relative to the tree. Where bin/ZandrelRes is a plain file, the share folder
    // must win, so it is not enough that the name exists.
    const struct {
        const char* Name;
        QStringList Folders;
        QStringList Files;
        QString Expected;
    } cases[] = {
        {"build folder", {"bin/ZandrelRes"}, {}, "bin/"},
        {"installed tree", {"bin", "share/zandrel/ZandrelRes"}, {}, "share/zandrel/"},
        {"both: the copy beside wins", {"bin/ZandrelRes", "share/zandrel/ZandrelRes"}, {}, "bin/"},
        {"a file is no resource folder", {"bin", "share/zandrel/ZandrelRes"}, {"bin/ZandrelRes"},
         "share/zandrel/"},
        {"neither: beside, to report", {"bin", "share/zandrel"}, {}, "bin/"},
    };
    for (const auto& c : cases) {
        // A new tree for each case, so no folder of an earlier case can decide a later one.
        GameTree tree;
        for (const QString& folder : c.Folders)
            tree.Folder(folder);
        for (const QString& file : c.Files)
            tree.File(file);
        EXPECT_EQ(ResourceHome(tree.Path("bin/")), tree.Path(c.Expected)) << c.Name;
    }
}

TEST(ScoreFolderTest, IsTheExecutablesFolderWhileItCanBeWrittenAndIsNoInstalledTree) {
    // Gives the installed case a known answer, /srv/data/zandrel/, whatever the real user has set.
    ScopedEnvironment dataHome("XDG_DATA_HOME", "/srv/data");
    const struct {
        const char* Name;
        QStringList Folders;
        bool Beside;
    } cases[] = {
        {"build folder", {"bin/ZandrelRes"}, true},
        {"no resources anywhere", {"bin"}, true},
        {"installed tree, even where it may be written", {"bin", "share/zandrel/ZandrelRes"},
         false},
    };
    for (const auto& c : cases) {
        GameTree tree;
        for (const QString& folder : c.Folders)
            tree.Folder(folder);
        EXPECT_EQ(ScoreFolder(tree.Path("bin/")),
                  c.Beside ? tree.Path("bin/") : QString("/srv/data/zandrel/"))
            << c.Name;
    }
}

// A folder nobody can write into (here one that does not exist, which even
// root cannot write) sends the scores to the game's data folder.
TEST(ScoreFolderTest, OtherwiseIsTheGamesFolderInTheUsersDataFolder) {
    // A DataHome of nullopt removes the variable, while "" sets it to nothing; both must lead to
    // the folder under HOME.
    const struct {
        const char* Name;
        std::optional<QByteArray> DataHome;
        QString Expected;
    } cases[] = {
        {"XDG_DATA_HOME", "/srv/data", "/srv/data/zandrel/"},
        {"XDG_DATA_HOME with a slash", "/srv/data/", "/srv/data/zandrel/"},
        {"unset", std::nullopt, "/home/player/.local/share/zandrel/"},
        {"empty", "", "/home/player/.local/share/zandrel/"},
        {"relative, which the XDG rules ignore", "data", "/home/player/.local/share/zandrel/"},
    };
    ScopedEnvironment home("HOME", "/home/player");
    for (const auto& c : cases) {
        // Ends with each pass, so the former value is back before the next case sets its own.
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.DataHome);
        EXPECT_EQ(ScoreFolder("/nonexistent/zandrel/bin/"), c.Expected) << c.Name;
    }
}

} // namespace
} // namespace zandrel::test
