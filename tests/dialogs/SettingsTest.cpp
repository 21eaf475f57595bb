/*
 * Checks how the game's settings are read from and written to an INI file that other programs
 * share. ReadSettings takes the current values and replaces those that the file gives in usable
 * form, so the tests tell apart missing, unreadable and out-of-range entries. WriteSettings
 * replaces the game's two sections and leaves the other lines alone. ReadWith covers the common
 * case of a file with just the options section. The last two tests check the comma text that
 * carries the face names.
 */
#include "dialogs/Settings.h"
#include "dialogs/CommaText.h"
#include "fileio/FileIO.h"
#include "tests/dialogs/TempFolder.h"

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

// The sections in the file are named "Zandrel Window" and "Zandrel Options", without the 2.0 of
// this title.
const QString Title = "Zandrel 2.0";

// The values a first start has before the settings are read.
SettingsValues Designed() {
    // The values not set here come from SettingsValues itself, such as a NormalSpeed of 3000.
    SettingsValues values;
    values.Left = 212;
    values.Top = 134;
    return values;
}

class SettingsTest : public ::testing::Test {
protected:
    SettingsValues ReadWith(const std::string& options) {
        TempFolder::Write(path_, "[Zandrel Options]\n" + options + "\n");
        return ReadSettings(qpath_, Title, Designed());
    }

    TempFolder folder_;
    std::string path_ = folder_.PathOf("Kestrum.ini");
    QString qpath_ = QString::fromStdString(path_);
};

TEST_F(SettingsTest, AFirstRunWithoutAFileKeepsEveryDesignedValue) {
    SettingsValues current = Designed();
    current.FaceIndex = 2; // the face index alone defaults to 0
    const SettingsValues read = ReadSettings(qpath_, Title, current);
    EXPECT_EQ(read, Designed());
    EXPECT_EQ(read.FaceNames.Names(), QStringList({"Fancy", "Letter", "Number", "Shape"}));
    EXPECT_EQ(read.NormalSpeed, 3000);
    // Reading must not create the file; that is left to a save.
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(SettingsTest, ASaveWritesExactlyTheTwoSectionsWithTheirKeysInOrder) {
    SettingsValues values = Designed();
    values.Music = false;
    values.FastMovement = true;
    values.FaceIndex = 2;
    // The blank in this path is written without quotes, unlike a blank in a face name.
    values.LastFileName = "/home/player/level 12.zdl";
    values.NormalSpeed = 250;
    WriteSettings(qpath_, Title, values);
    EXPECT_EQ(TempFolder::Read(path_), "[Zandrel Window]\n"
                                       "Left=212\n"
                                       "Top=134\n"
                                       "\n"
                                       "[Zandrel Options]\n"
                                       "FastMovement=1\n"
                                       "Background=1\n"
                                       "Sound=1\n"
                                       "Music=0\n"
                                       "FaceNames=Fancy,Letter,Number,Shape\n"
                                       "FaceNameIndex=2\n"
                                       "LastFileName=/home/player/level 12.zdl\n");
    SettingsValues expected = values;
    expected.NormalSpeed = DesignedNormalSpeed; // never written, so read as the current value
    EXPECT_EQ(ReadSettings(qpath_, Title, Designed()), expected);
}

TEST_F(SettingsTest, OtherProgramsSectionsAndCommentsSurviveASaveByteForByte) {
    for (const std::string newLine : {"\n", "\r\n"}) {
        SCOPED_TRACE(newLine == "\n" ? "LF file" : "CRLF file");
        const auto lines = [&](std::initializer_list<std::string> text) {
            std::string joined;
            for (const std::string& line : text)
                joined += line + newLine;
            return joined;
        };
        // The odd blanks around Name must survive, so foreign lines cannot be rebuilt from parsed
        // keys and values.
        const std::string others = lines({"; shared by every Kestrum program", "[Other Game]",
                                          "Sound=0", "  Name = spaced out  ", ""});
        const std::string last = lines({"[Last App]", "key=v"});
        TempFolder::Write(path_, others +
                                     lines({"[Zandrel Options]", "NormalSpeed=100", "Music=1",
                                            "; our old note", ""}) +
                                     last + lines({"[zandrel window]", "Left=1", "Top=2"}));
        // The save removes both old sections, wherever they stand and however their names are
        // capitalised, with the note and blank line in them, and writes new ones at the end. Last
        // App thereby moves up to follow Other Game directly.
        WriteSettings(qpath_, Title, Designed());
        // The empty first line sets the new section apart from Last App; the second save must not
        // add another.
        const std::string ours =
            lines({"", "[Zandrel Window]", "Left=212", "Top=134", "", "[Zandrel Options]",
                   "FastMovement=0", "Background=1", "Sound=1", "Music=1",
                   "FaceNames=Fancy,Letter,Number,Shape", "FaceNameIndex=0", "LastFileName="});
        EXPECT_EQ(TempFolder::Read(path_), others + last + ours);

        WriteSettings(qpath_, Title, Designed());
        EXPECT_EQ(TempFolder::Read(path_), others + last + ours) << "a second save moved lines";
    }
}

TEST_F(SettingsTest, ANormalSpeedTypedByHandTakesEffectAndIsGoneAfterTheNextSave) {
    const SettingsValues read = ReadWith("NormalSpeed=250");
    EXPECT_EQ(read.NormalSpeed, 250);
    WriteSettings(qpath_, Title, read);
    EXPECT_EQ(TempFolder::Read(path_).find("NormalSpeed"), std::string::npos);
}

// Usable means 1 to 60000. A number outside, such as 0 or 60001, falls back to 3000 instead of to
// the nearer limit.
TEST_F(SettingsTest, ANormalSpeedThatIsNoUsableIntervalKeepsTheDesignedOne) {
    const struct {
        std::string Value;
        int Expected;
    } cases[] = {{"1", 1},     {"60000", 60000}, {"0x64", 100}, {"0", 3000},
                 {"-5", 3000}, {"60001", 3000},  {"fast", 3000}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadWith("NormalSpeed=" + c.Value).NormalSpeed, c.Expected) << c.Value;
}

// Unlike the speed, an index out of range goes to the nearest valid one: with four names 9 becomes
// 3 and -2 becomes 0, and with Solo as the one name 3 becomes 0. Text or a missing key gives 0.
TEST_F(SettingsTest, TheFaceIndexAlwaysLiesInsideTheFaceNames) {
    const struct {
        std::string Options;
        int Expected;
    } cases[] = {
        {"FaceNameIndex=9", 3},
        {"FaceNameIndex=2", 2},
        {"FaceNameIndex=0x1", 1},
        {"FaceNameIndex=-2", 0},
        {"FaceNameIndex=x", 0},
        {"Sound=1", 0},
        {"FaceNames=Solo\nFaceNameIndex=3", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadWith(c.Options).FaceIndex, c.Expected) << c.Options;
}

TEST_F(SettingsTest, FaceNamesReadFromTheFile) {
    // Names come back sorted without regard to case, and of names that differ in case alone the
    // first spelling stays: "shape,Fancy,SHAPE" gives Fancy, shape. Outside quotes a blank
    // separates like a comma. Names with a slash, backslash or carriage return, and the name ".",
    // are dropped. An empty value or one of mere separators gives the four designed names. The
    // last case joins two strings because in "\xBFFirst" the F would be read as a hex digit.
    const struct {
        std::string Value;
        QStringList Expected;
    } cases[] = {
        {"\"Big Cats\",Fancy", {"Big Cats", "Fancy"}},
        {"Big Cats,Fancy", {"Big", "Cats", "Fancy"}},
        {"shape,Fancy,SHAPE", {"Fancy", "shape"}},
        {"Zoo , Apes", {"Apes", "Zoo"}},
        {"\"Say \"\"Hi\"\"\",\"a,b\"", {"a,b", "Say \"Hi\""}},
        {"", {"Fancy", "Letter", "Number", "Shape"}},
        {",, ,", {"Fancy", "Letter", "Number", "Shape"}},
        {"../../etc,Fancy,.,a/b,c\\d", {"Fancy"}},
        {"\"Cut\rhere\",Fancy", {"Fancy"}},
        {"Fancy,\xEF\xBB\xBFZero", {"Fancy", QString(QChar(0xFEFF)) + "Zero"}},
        {std::string("\xEF\xBB\xBF") + "First", {QString(QChar(0xFEFF)) + "First"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadWith("FaceNames=" + c.Value).FaceNames.Names(), c.Expected) << c.Value;
}

TEST_F(SettingsTest, FaceNamesWithBlanksCommasOrQuotesRoundTripInQuotes) {
    SettingsValues values = Designed();
    values.FaceNames = FaceNameList({"Big Cats", "a,b", "Say \"Hi\"", "Tab\tbed", "Plain"});
    WriteSettings(qpath_, Title, values);
    // The names are expected in sorted order, not in that of the list above. Plain needs no
    // quotes, and a quote inside a name is doubled.
    EXPECT_NE(TempFolder::Read(path_).find(
                  "FaceNames=\"a,b\",\"Big Cats\",Plain,\"Say \"\"Hi\"\"\",\"Tab\tbed\"\n"),
              std::string::npos)
        << TempFolder::Read(path_);
    EXPECT_EQ(ReadSettings(qpath_, Title, Designed()).FaceNames, values.FaceNames);
}

TEST_F(SettingsTest, BooleansAndTextsFromTheFile) {
    const SettingsValues read =
        ReadWith("Background=0\nSound=7\nMusic=yes\nFastMovement=0x1\nLastFileName=\n");
    EXPECT_FALSE(read.Background);
    EXPECT_TRUE(read.Sound);
    EXPECT_TRUE(read.Music) << "unreadable keeps the current value";
    EXPECT_TRUE(read.FastMovement);
    // A key with nothing after the "=" is a value and replaces the current one; a missing key,
    // tested below, does not.
    EXPECT_EQ(read.LastFileName, "");

    SettingsValues current = Designed();
    current.LastFileName = "/games/kept.zdl";
    TempFolder::Write(path_, "[Zandrel Window]\nLeft=-40\nTop=0x10\n");
    const SettingsValues window = ReadSettings(qpath_, Title, current);
    EXPECT_EQ(window.Left, -40);
    EXPECT_EQ(window.Top, 16);
    EXPECT_EQ(window.LastFileName, "/games/kept.zdl") << "a missing key keeps the current value";
}

TEST_F(SettingsTest, AnUnwritableTargetGivesTheReason) {
    std::filesystem::create_directory(path_);
    try {
        WriteSettings(qpath_, Title, Designed());
        FAIL() << "wrote over a folder";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "File access denied (it is a folder)");
    }
}

TEST_F(SettingsTest, ASaveCreatesAMissingSettingsFolder) {
    const QString nested = folder_.QPathOf("config/kestrum/Kestrum.ini");
    WriteSettings(nested, Title, Designed());
    // The current values are plain ones here, so the 212 is not handed in by Designed().
    EXPECT_EQ(ReadSettings(nested, Title, SettingsValues()).Left, 212);
}

TEST(CommaTextTest, QuotesOnlyNamesThatNeedIt) {
    EXPECT_EQ(ToCommaText({"Fancy", "Big Cats", "a,b", "q\"q", "ctl\x01"}),
              "Fancy,\"Big Cats\",\"a,b\",\"q\"\"q\",\"ctl\x01\"");
    // A doubled quote inside quotes stands for one, several blanks separate like one, and a quote
    // left open ends with the text.
    EXPECT_EQ(FromCommaText("  one,\"two \"\" three\"  four,\"open"),
              QStringList({"one", "two \" three", "four", "open"}));
}

// Unquoted, a list of one empty name would be an empty text with nothing to read back.
TEST(CommaTextTest, AnEmptyNameIsQuotedSoItComesBack) {
    for (const QStringList& names :
         {QStringList{""}, QStringList{"a", ""}, QStringList{"", "b"}, QStringList{"", ""}}) {
        EXPECT_EQ(FromCommaText(ToCommaText(names)), names) << ToCommaText(names).toStdString();
    }
    EXPECT_EQ(ToCommaText({""}), "\"\"");
}

} // namespace
} // namespace zandrel::test
