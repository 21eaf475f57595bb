/*
 * Checks how numbered media files are gathered from a resource folder and how a level picks one of
 * them. ResourceFolder creates a real temporary directory with the named files, the loader scans
 * it, and the lists must match in both content and order. The level tests need no files on disk,
 * since they work on plain lists of names.
 */
#include "platform/MediaLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zandrel::platform {
namespace {

// An executable's folder whose ZandrelRes holds the given files.
class ResourceFolder {
public:
    // The files are left empty, because these tests compare paths and not contents. EXPECT is used
    // since GoogleTest's ASSERT macros return from the function, which a constructor does not
    // allow.
    explicit ResourceFolder(const QStringList& files) {
        QDir(root_.path()).mkdir("ZandrelRes");
        for (const QString& name : files) {
            QFile file(Res() + name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        }
    }
    // The trailing slash matters: Res appends the subfolder's name directly to this.
    QString ExecutableFolder() const { return root_.path() + '/'; }
    QString Res() const { return ExecutableFolder() + "ZandrelRes/"; }
    // Expands bare names to full paths in the order given, the form in which the loader reports
    // them.
    QStringList Paths(const QStringList& names) const {
        QStringList paths;
        for (const QString& name : names)
            paths << Res() + name;
        return paths;
    }

private:
    // Deletes the folder and its files on destruction, so the object must outlive the loading.
    QTemporaryDir root_;
};

struct ListCase {
    const char* name;
    QStringList files;
    QStringList music;
    QStringList backgrounds;
};

void PrintTo(const ListCase& test, std::ostream* out) {
    *out << test.name;
}

class ResourceLists : public testing::TestWithParam<ListCase> {};

// Music and pictures are checked from the same load, so a case also shows that a gap in one list
// leaves the other alone.
TEST_P(ResourceLists, TakeNumberedFilesUpToTheFirstGap) {
    const ResourceFolder folder(GetParam().files);
    const MediaLists lists = LoadResourceLists(folder.ExecutableFolder());
    EXPECT_EQ(lists.MusicFiles, folder.Paths(GetParam().music));
    EXPECT_EQ(lists.BackgroundFiles, folder.Paths(GetParam().backgrounds));
}

// In GapEndsTheMusic 03 is missing, so 04.mp3 is left out although it exists. RmiBeforeMid shows
// that the kind is chosen anew for each number: 01 gives the rmi and 02 the mid. In
// TwoDigitNumbers, 1.jpg lacks the leading zero and does not count as a picture.
INSTANTIATE_TEST_SUITE_P(
    Folders, ResourceLists,
    testing::Values(
        ListCase{"Empty", {}, {}, {}},
        ListCase{"GapEndsTheMusic", {"01.mp3", "02.mid", "04.mp3"}, {"01.mp3", "02.mid"}, {}},
        ListCase{"Mp3BeforeMid", {"01.mp3", "01.mid"}, {"01.mp3"}, {}},
        ListCase{"RmiBeforeMid", {"01.rmi", "01.mid", "02.mid"}, {"01.rmi", "02.mid"}, {}},
        ListCase{"OtherKindsDoNotCount", {"01.wav", "01.ogg", "01.jpeg"}, {}, {}},
        ListCase{"GapEndsThePictures",
                 {"01.jpg", "02.jpg", "03.jpg", "05.jpg", "01.mid"},
                 {"01.mid"},
                 {"01.jpg", "02.jpg", "03.jpg"}},
        ListCase{"TwoDigitNumbers",
                 {"01.mid", "02.mid", "03.mid", "04.mid", "05.mid", "06.mid", "07.mid", "08.mid",
                  "09.mid", "10.mp3", "11.mid", "1.jpg"},
                 {"01.mid", "02.mid", "03.mid", "04.mid", "05.mid", "06.mid", "07.mid", "08.mid",
                  "09.mid", "10.mp3", "11.mid"},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourceLists, AFolderIsNoFile) {
    const ResourceFolder folder({"01.mid"});
    // An mp3 is preferred to a mid of the same number, so a check for mere existence would choose
    // this folder over 01.mid.
    QDir(folder.Res()).mkdir("01.mp3");
    EXPECT_EQ(LoadResourceLists(folder.ExecutableFolder()).MusicFiles, folder.Paths({"01.mid"}));
}

// Each name is its own position counted from 1, so an expected value can be read directly as a
// place in the list.
QStringList Numbered(int count) {
    QStringList files;
    for (int n = 1; n <= count; ++n)
        files << QString::number(n);
    return files;
}

struct LevelCase {
    int files;
    int level;
    const char* expected;
};

void PrintTo(const LevelCase& test, std::ostream* out) {
    *out << test.files << " files, level " << test.level;
}

class FileForLevelOf : public testing::TestWithParam<LevelCase> {};

TEST_P(FileForLevelOf, CyclesThroughTheList) {
    EXPECT_EQ(FileForLevel(Numbered(GetParam().files), GetParam().level), GetParam().expected);
}

// Levels count from 1 and wrap after the last file: with 4 files, level 5 gives (5 - 1) % 4 = 0,
// the first file, and level 8 gives index 3, the fourth.
INSTANTIATE_TEST_SUITE_P(
    Levels, FileForLevelOf,
    testing::Values(LevelCase{4, 1, "1"}, LevelCase{4, 2, "2"}, LevelCase{4, 3, "3"},
                    LevelCase{4, 4, "4"}, LevelCase{4, 5, "1"}, LevelCase{4, 6, "2"},
                    LevelCase{4, 7, "3"}, LevelCase{4, 8, "4"}, LevelCase{4, 9, "1"},
                    LevelCase{15, 15, "15"}, LevelCase{15, 16, "1"}, LevelCase{3, 3, "3"},
                    LevelCase{3, 4, "1"}, LevelCase{1, 255, "1"}, LevelCase{0, 1, ""}));

} // namespace
} // namespace zandrel::platform
