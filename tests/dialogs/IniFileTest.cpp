/*
 * Checks how IniFile reads an INI text, changes it and writes it back. FileWith puts a literal
 * text into a temporary file and opens it, the test reads or edits it, and Saved writes it back
 * and returns the bytes for comparison. Whole texts are compared rather than single keys, because
 * untouched comments, blank lines and line endings must survive an edit.
 */
#include "platform/IniFile.h"
#include "fileio/FileIO.h"
#include "tests/dialogs/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace zandrel::test {
namespace {

using platform::IniFile;

class IniFileTest : public ::testing::Test {
protected:
    IniFile FileWith(const std::string& text) {
        TempFolder::Write(path_, text);
        return IniFile(path_);
    }
    std::string Saved(const IniFile& file) {
        file.Save();
        return TempFolder::Read(path_);
    }

    TempFolder folder_;
    std::string path_ = folder_.PathOf("Kestrum.ini");
};

TEST_F(IniFileTest, FindsSectionsAndKeysWithoutRegardToCaseOrBlanks) {
    const IniFile file = FileWith("orphan=1\n"
                                  "; [Game] name=commented\n"
                                  "  [ Zandrel Options ]  \n"
                                  "  Sound  =  0  \n"
                                  "sound=1\n"
                                  "; Music=1\n"
                                  "not a key line\n"
                                  "[Other]\n"
                                  "Music=1\n");
    // The first of two equal keys wins, so "sound=1" is not what comes back. Music stands under
    // Other and in a comment, and orphan stands before any header, so neither belongs to Zandrel
    // Options.
    EXPECT_EQ(file.ReadString("zandrel options", "SOUND"), "0");
    EXPECT_EQ(file.ReadString("Zandrel Options", "Music"), std::nullopt);
    EXPECT_EQ(file.ReadString("Zandrel Options", "orphan"), std::nullopt);
    EXPECT_EQ(file.ReadString("Other", "music"), "1");
    EXPECT_EQ(file.ReadString("Missing", "Music", "fallback"), "fallback");
}

// The whole value must be a number: "12abc" and "1.5" give the fallback, as does 99999999999,
// which does not fit. Hex may fill 32 bits, so 0xFFFFFFFF comes back as -1.
TEST_F(IniFileTest, ReadsIntegersDecimalOrHexAndFallsBackOnAnythingElse) {
    const struct {
        std::string Value;
        int Expected;
    } cases[] = {
        {"42", 42},          {"-7", -7}, {"0x1F", 31},  {"0XfF", 255},
        {"0xFFFFFFFF", -1},  {"", 99},   {"12abc", 99}, {"abc", 99},
        {"99999999999", 99}, {"0x", 99}, {"1.5", 99},   {"+5", 99},
    };
    for (const auto& c : cases) {
        const IniFile file = FileWith("[S]\nKey=" + c.Value + "\n");
        EXPECT_EQ(file.ReadInteger("S", "Key", 99), c.Expected) << "value \"" << c.Value << "\"";
    }
    EXPECT_EQ(FileWith("[S]\n").ReadInteger("S", "Key", 99), 99);
}

// Where the file holds a number, the default passed is the opposite of the expected answer, so the
// result must have come from the file. Word is no number and gives back either default.
TEST_F(IniFileTest, ReadsAnyIntegerButZeroAsTrue) {
    const IniFile file = FileWith("[S]\nOn=1\nOff=0\nOdd=-3\nHexOff=0x0\nWord=yes\n");
    EXPECT_TRUE(file.ReadBool("S", "On", false));
    EXPECT_FALSE(file.ReadBool("S", "Off", true));
    EXPECT_TRUE(file.ReadBool("S", "Odd", false));
    EXPECT_FALSE(file.ReadBool("S", "HexOff", true));
    EXPECT_TRUE(file.ReadBool("S", "Word", true));
    EXPECT_FALSE(file.ReadBool("S", "Word", false));
    EXPECT_TRUE(file.ReadBool("S", "Missing", true));
}

// The replaced line takes the spelling of the call, so x becomes X. The new key w goes above the
// blank line that closes section A, not below it.
TEST_F(IniFileTest, ReplacesAKeyInPlaceAndAddsNewKeysAtTheEndOfTheirSection) {
    IniFile file = FileWith("[A]\nx=1\ny=2\n\n[B]\nz=3\n");
    file.WriteString("a", "X", "10");
    file.WriteInteger("A", "w", -4);
    file.WriteBool("B", "flag", true);
    EXPECT_EQ(Saved(file), "[A]\nX=10\ny=2\nw=-4\n\n[B]\nz=3\nflag=1\n");
}

TEST_F(IniFileTest, AddsANewSectionAtTheEndSetApartByABlankLine) {
    IniFile file = FileWith("[A]\nx=1");
    file.WriteString("New Section", "k", "v");
    EXPECT_EQ(Saved(file), "[A]\nx=1\n\n[New Section]\nk=v\n");

    IniFile empty(folder_.PathOf("new.ini"));
    empty.WriteString("S", "k", "v");
    empty.Save();
    EXPECT_EQ(TempFolder::Read(folder_.PathOf("new.ini")), "[S]\nk=v\n");
}

// A section runs from its header to the next one, so its note and closing blank line go with it. A
// name that is not there changes nothing.
TEST_F(IniFileTest, ErasesEverySectionOfTheNameWithItsComments) {
    IniFile file =
        FileWith("; top\n[A]\nx=1\n\n[Gone]\n; its note\nk=1\n\n[B]\ny=2\n[gone]\nk=2\n");
    file.EraseSection("GONE");
    file.EraseSection("Never There");
    EXPECT_EQ(Saved(file), "; top\n[A]\nx=1\n\n[B]\ny=2\n");
}

// Old lines keep their own endings, LF ones included, and new ones get CRLF, even section C right
// after the LF lines of B. The byte order mark must not hide the header [A] that follows it.
TEST_F(IniFileTest, KeepsEachFilesLineEndingsAndItsByteOrderMark) {
    IniFile crlf = FileWith("\xEF\xBB\xBF[A]\r\nx=1\r\n\r\n[B]\ny=2\r\n");
    EXPECT_EQ(crlf.ReadString("A", "x"), "1");
    crlf.WriteString("A", "new", "n");
    crlf.WriteString("C", "k", "v");
    EXPECT_EQ(Saved(crlf), "\xEF\xBB\xBF[A]\r\nx=1\r\nnew=n\r\n\r\n[B]\ny=2\r\n\r\n[C]\r\nk=v\r\n");
}

// Each break character becomes one blank, hence two after "one". Left as it was, the value would
// put a section header of its own into the file.
TEST_F(IniFileTest, WritesALineBreakInAValueAsABlank) {
    IniFile file = FileWith("");
    file.WriteString("S", "k", "one\r\n[Injected]\ntwo");
    EXPECT_EQ(Saved(file), "[S]\nk=one  [Injected] two\n");
}

TEST_F(IniFileTest, AFailedSaveGivesItsReasonAndKeepsTheOldOne) {
    const std::string folderInTheWay = folder_.PathOf("Kestrum.ini.d");
    std::filesystem::create_directory(folderInTheWay);
    IniFile file(folderInTheWay);
    file.WriteString("S", "k", "v");
    try {
        file.Save();
        FAIL() << "saving over a folder succeeded";
    } catch (const FileError& error) {
        // The reason alone, in English: the caller names the file in its own language.
        EXPECT_STREQ(error.what(), "File access denied (it is a folder)");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));
}

} // namespace
} // namespace zandrel::test
