// The folder of a file the game writes is made on first need; where it
// cannot be, the error says which folder and why.

#include "fileio/FileIO.h"
#include "platform/FileFolder.h"
#include "tests/fileio/OtherUser.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <stdlib.h>

namespace zandrel::platform {
namespace {

namespace fs = std::filesystem;

// What CreateFolderOf says about a file in `folder`, empty when it made it.
std::string Made(const fs::path& folder) {
    try {
        // The function takes a file's path, so a file name is added to make the folder under test
        // its parent.
        CreateFolderOf(QFile::decodeName((folder / "Zandrel.zsc").c_str()));
    } catch (const FileError& error) {
        return error.what();
    }
    // A return without an error is not enough: the folder must be there, or the text returned
    // matches no row.
    return fs::is_directory(folder) ? "" : "no folder and no error";
}

TEST(FileFolderTest, SaysWhichFolderCannotBeMadeAndWhy) {
    // Root would not be held back by the read-only folder, so the rows run as an ordinary user and
    // hand their findings out as one string.
    const std::optional<std::string> found = test::AsOrdinaryUser([] {
        // A writable array, because mkdtemp puts the name it chose in place of the X's.
        char name[] = "/tmp/zandrel-folder-XXXXXX";
        if (::mkdtemp(name) == nullptr)
            return std::string("no folder for the test");
        const fs::path home = name;
        std::ofstream(home / "file") << "in the way";
        fs::create_directory(home / "locked");
        // Without write permission the folder can still be entered and listed, but nothing can be
        // made in it.
        fs::permissions(home / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        // The order counts: the first row makes share/zandrel, and the second asks for the same
        // folder again, which must succeed silently.
        const struct {
            const char* Case;
            fs::path Folder;
            std::string Said;
        } cases[] = {
            {"several levels", home / "share" / "zandrel", ""},
            {"there already", home / "share" / "zandrel", ""},
            {"a file in the way", home / "file" / "zandrel",
             "cannot create the folder " + (home / "file" / "zandrel").string() +
                 ": Not a directory"},
            {"a read-only folder", home / "locked" / "zandrel",
             "cannot create the folder " + (home / "locked" / "zandrel").string() +
                 ": Permission denied"},
        };
        std::ostringstream wrong;
        for (const auto& c : cases)
            if (const std::string said = Made(c.Folder); said != c.Said)
                wrong << c.Case << ": " << said << "; ";
        // Write permission comes back first, since remove_all would need it to delete anything
        // that did get made in there.
        fs::permissions(home / "locked", fs::perms::owner_all);
        fs::remove_all(home);
        return wrong.str();
    });
    // No value means the rows did not run, which is a skip; an empty string means they ran and all
    // matched.
    if (!found)
        GTEST_SKIP() << "no ordinary user to make folders as";
    EXPECT_EQ(*found, "");
}

} // namespace
} // namespace zandrel::platform
