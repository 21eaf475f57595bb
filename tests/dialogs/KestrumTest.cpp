/*
 * Checks how a title loses its version word, where the settings file is looked for, and what the
 * about box says. The path cases change environment variables for a scope and call
 * InitSettingsFileName again before they read SettingsFileName. The about case lets
 * ScriptedAnswers stand in for the user and then inspects the boxes it recorded.
 */
#include "platform/ScriptedAnswers.h"
#include "dialogs/UKestrum.h"
#include "tests/platform/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

// The cut is made at the last blank, wherever it is: "Zandrel " loses only that blank, while "
// Zandrel" is cut at index 0 and leaves nothing. A tab is no blank, and a text without one comes
// back whole.
TEST(StripLastWordTest, CutsTheTextBeforeItsLastBlank) {
    const struct {
        QString Text;
        QString Expected;
    } cases[] = {
        {"Zandrel 2.0", "Zandrel"},
        {"Zandrel", "Zandrel"},
        {"Zandrel ", "Zandrel"},
        {" Zandrel", ""},
        {"Big Game 1.2", "Big Game"},
        {"Tab\tonly", "Tab\tonly"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripLastWord(c.Text), c.Expected) << c.Text.toStdString();
}

TEST(SettingsFileNameTest, LiesInWindirOrElseTheUsersConfigurationFolder) {
    {
        ScopedEnvironment windir("windir", "/srv/windows");
        InitSettingsFileName();
        EXPECT_EQ(SettingsFileName(), "/srv/windows/Kestrum.ini");
    }
    // Stays in force to the end of the test, so both cases below run without windir.
    ScopedEnvironment noWindir("windir", std::nullopt);
    {
        ScopedEnvironment config("XDG_CONFIG_HOME", "/home/player/.config");
        InitSettingsFileName();
        EXPECT_EQ(SettingsFileName(), "/home/player/.config/Kestrum.ini");
    }
    ScopedEnvironment noConfig("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnvironment home("HOME", "/home/someone");
    InitSettingsFileName();
    EXPECT_EQ(SettingsFileName(), "/home/someone/.config/Kestrum.ini");
}

TEST(AboutTest, ShowsTheTitleDescriptionAddressesAndOwnershipInAnInformationBox) {
    SetAppTitle("Zandrel 2.0");
    platform::ScriptedAnswers answers;
    ShowAbout("Line one.\rLine two.", 2002, 2003);
    // A second year of 0 gives the single year 2002 instead of a range.
    ShowAbout("Alone.", 2002, 0);
    // Stops here on a wrong count, since the checks below index both entries.
    ASSERT_EQ(answers.Asked().size(), 2);

    const platform::AskedQuestion& about = answers.Asked()[0];
    EXPECT_EQ(about.Kind, "notice");
    EXPECT_EQ(about.Caption, "About");
    EXPECT_EQ(about.IconShown, platform::Icon::Information);
    EXPECT_EQ(about.Text, QString("Zandrel 2.0\r\rLine one.\rLine two.\r\r"
                                  "Web site: https://www.kestrum.example.org\r"
                                  "E-mail: zandrel@kestrum.example.org\r\r"
                                  "Copyright \u00A9 2002-2003 Kestrum Softworks. "
                                  "All rights reserved."));
    EXPECT_TRUE(answers.Asked()[1].Text.endsWith("\r\rCopyright \u00A9 2002 Kestrum Softworks. "
                                                 "All rights reserved."))
        << answers.Asked()[1].Text.toStdString();
}

} // namespace
} // namespace zandrel::test
