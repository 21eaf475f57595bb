// Writing as an ordinary user: through a symbolic link the file it points to
// is replaced and the link stays; a file the user may not write is refused
// and left as it was. Run as root, the checks give up root in a child process.

#include "fileio/FileIO.h"
#include "tests/fileio/OtherUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing file shows up as a mismatch and
// not as an exception.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next step reads or replaces it.
    std::ofstream(path, std::ios::binary) << text;
}

// What a save writes.
const std::string kSaved = "the new game";

void Save(const fs::path& path) {
    WriteFileAtomically(path.string(), kSaved.data(), kSaved.size());
}

// A folder of the ordinary user's own, removed at the end.
class OwnFolder {
public:
    // mkdtemp fills in the X's in place, so the name has to be a writable array. If it fails, the
    // path stays empty.
    OwnFolder() {
        char name[] = "/tmp/zandrel-access-XXXXXX";
        path_ = ::mkdtemp(name) ? fs::path(name) : fs::path();
    }
    ~OwnFolder() {
        std::error_code ignored;
        // Listing and deleting entries needs the owner's full rights on the folder. The error code
        // keeps both calls from throwing out of the destructor.
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder while the first object still uses it.
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    const fs::path& operator*() const { return path_; }

private:
    fs::path path_;
};

// Counts direct entries only: a link counts as one, and so does a subfolder whatever it holds.
// After the link test, games holds deep.zdl, full.zdl and new.zdl, so it gives 3.
std::size_t EntriesIn(const fs::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

TEST(SaveAccessTest, SavingThroughALinkWritesTheFileItPointsTo) {
    // The check may run in a forked child, where a failed EXPECT would not reach the parent's test
    // result. It therefore collects its findings as text, and the parent compares them with the
    // empty string.
    const std::optional<std::string> found = AsOrdinaryUser([&] {
        std::ostringstream wrong;
        // Made inside the check, after root is given up, so the folder belongs to the user who
        // saves. It is removed when the lambda returns, before the child calls _exit.
        OwnFolder folder;
        fs::create_directories(*folder / "games");
        const struct {
            const char* Case;
            fs::path Link;
            std::string LinkTarget;
            fs::path Real;
            bool RealExists;
        } cases[] = {
            {"beside it", *folder / "beside.zdl", "real.zdl", *folder / "real.zdl", true},
            {"in another folder", *folder / "other.zdl", "games/deep.zdl",
             *folder / "games" / "deep.zdl", true},
            {"by its full path", *folder / "full.zdl", (*folder / "games" / "full.zdl").string(),
             *folder / "games" / "full.zdl", true},
            {"to a file not there yet", *folder / "dangling.zdl", "games/new.zdl",
             *folder / "games" / "new.zdl", false},
            {"through a second link", *folder / "twice.zdl", "beside.zdl", *folder / "real.zdl",
             true},
        };
        for (const auto& c : cases) {
            // The order of the cases matters: the last one goes through beside.zdl to real.zdl,
            // both made by the first.
            if (c.RealExists && !fs::exists(c.Real))
                Write(c.Real, "old");
            // A relative target is resolved from the folder holding the link, not from the working
            // directory.
            fs::create_symlink(c.LinkTarget, c.Link);
            try {
                Save(c.Link);
            } catch (const FileError& error) {
                wrong << c.Case << ": " << error.what() << "; ";
                continue;
            }
            // is_symlink looks at the name itself without following it, so it notices a rename
            // that landed on the link.
            if (!fs::is_symlink(c.Link))
                wrong << c.Case << ": the link became a plain file; ";
            if (Contents(c.Real) != kSaved)
                wrong << c.Case << ": the file it points to was not written; ";
        }
        // Nothing else was left behind: the links, real.zdl and the folder; two files in it.
        if (EntriesIn(*folder) != std::size(cases) + 2 || EntriesIn(*folder / "games") != 3)
            wrong << "temporary files were left; ";
        return wrong.str();
    });
    if (!found)
        GTEST_SKIP() << "no ordinary user to save as";
    EXPECT_EQ(*found, "");
}

TEST(SaveAccessTest, AFileTheUserMayNotWriteIsRefusedAndKept) {
    const std::optional<std::string> found = AsOrdinaryUser([&] {
        std::ostringstream wrong;
        OwnFolder folder;
        const fs::path kept = *folder / "kept.zdl";
        Write(kept, "the old game");
        // The folder stays writable, and renaming over a file needs rights on the folder only. The
        // refusal therefore has to come from the file's own mode, which root would bypass.
        fs::permissions(kept,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const fs::path link = *folder / "link.zdl";
        fs::create_symlink("kept.zdl", link);
        for (const fs::path& path : {kept, link}) {
            try {
                Save(path);
                wrong << path.filename() << " was replaced; ";
            } catch (const FileError& error) {
                // The whole message is compared, so a save that fails for another reason is
                // reported too.
                if (std::string(error.what()) != "File access denied")
                    wrong << path.filename() << ": " << error.what() << "; ";
            }
        }
        if (Contents(kept) != "the old game")
            wrong << "the file changed; ";
        // The two entries are kept.zdl and link.zdl.
        if (EntriesIn(*folder) != 2)
            wrong << "a temporary file was left; ";
        return wrong.str();
    });
    if (!found)
        GTEST_SKIP() << "no ordinary user to save as";
    EXPECT_EQ(*found, "");
}

} // namespace
} // namespace zandrel::test
