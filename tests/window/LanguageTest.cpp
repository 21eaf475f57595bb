// The session's language: which catalogue the game picks, and what the
// player then reads, Qt's own buttons included.

#include "platform/SessionLanguage.h"
#include "tests/window/ShippedLanguages.h"
#include "window/Translated.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

// A small Polish catalogue: a reordered message and three plural forms.
const QString FixtureFolder = QStringLiteral(ZANDREL_LANGUAGE_FIXTURE_DIR);
// The game's own catalogues, as the build puts them beside the executable.
const QString ShippedFolder = QStringLiteral(ZANDREL_TRANSLATIONS_DIR);

// Gives the locale of the choice, which keeps the player's region, and "English" when no catalogue
// is chosen.
std::string Chosen(const QStringList& preferred, const QString& folder) {
    const std::optional<platform::LanguageChoice> choice =
        platform::ChosenLanguage(preferred, folder);
    return choice ? choice->Locale.name().toStdString() : "English";
}

// Gives the catalogue's own name instead, which can differ from the locale: zh-HK reads the zh_TW
// catalogue but stays zh_HK as a locale.
std::string CatalogueChosen(const QStringList& preferred, const QString& folder) {
    const std::optional<platform::LanguageChoice> choice =
        platform::ChosenLanguage(preferred, folder);
    return choice ? choice->Catalogue.toStdString() : "English";
}

// The list is tried in order. English in front ends the search although Polish, which has a
// catalogue, comes later; Swedish in front is passed over because it has none.
TEST(LanguageTest, TheFirstPreferredLanguageWithACatalogueWinsUnlessEnglishComesFirst) {
    const struct {
        const char* Name;
        QStringList Preferred;
        std::string Expected;
    } cases[] = {
        {"the session's language", {"pl-PL"}, "pl_PL"},
        {"a language without region", {"pl"}, "pl_PL"},
        {"a later choice when the first has no catalogue", {"sv-SE", "pl-PL"}, "pl_PL"},
        {"English first", {"en-US", "pl-PL"}, "English"},
        {"the C locale", {"C"}, "English"},
        {"no catalogue at all", {"sv-SE", "de-DE"}, "English"},
        {"nothing preferred", {}, "English"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chosen(c.Preferred, FixtureFolder), c.Expected) << c.Name;
}

// Regions without a file of their own fall to the one that shares their writing: pt-AO takes pt_PT
// while plain pt takes pt_BR, and Hong Kong and Macau take zh_TW. French and Spanish have no file
// in this folder and stay English.
TEST(LanguageTest, EachRegionGetsTheCatalogueOfItsWriting) {
    // A folder of catalogues named as the game names them, each a copy of
    // the fixture: which one is taken is all that matters here.
    const QTemporaryDir folder;
    // Without a folder the copies below would fail for a reason that has nothing to do with the
    // choice of language.
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"de", "sv", "pt_BR", "pt_PT", "zh_CN", "zh_TW", "nb", "ar", "he"})
        ASSERT_TRUE(QFile::copy(QDir(FixtureFolder).filePath("zandrel_pl.qm"),
                                folder.filePath(QString("zandrel_%1.qm").arg(name))));
    const struct {
        const char* Preferred;
        std::string Expected;
    } cases[] = {
        {"de-AT", "de"},      {"de-CH", "de"},      {"sv-FI", "sv"},      {"pt-BR", "pt_BR"},
        {"pt", "pt_BR"},      {"pt-PT", "pt_PT"},   {"pt-AO", "pt_PT"},   {"pt-MZ", "pt_PT"},
        {"zh-CN", "zh_CN"},   {"zh-SG", "zh_CN"},   {"zh", "zh_CN"},      {"zh-TW", "zh_TW"},
        {"zh-HK", "zh_TW"},   {"zh-MO", "zh_TW"},   {"zh-Hant", "zh_TW"}, {"nb-NO", "nb"},
        {"no", "nb"},         {"nn-NO", "nb"},      {"ar-EG", "ar"},      {"ar", "ar"},
        {"he-IL", "he"},      {"fr-FR", "English"}, {"es-MX", "English"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogueChosen({c.Preferred}, folder.path()), c.Expected) << c.Preferred;
    // The player's own locale is kept for dates and numbers.
    EXPECT_EQ(Chosen({"zh-HK"}, folder.path()), "zh_HK");
}

TEST(LanguageTest, EveryShippedLanguageSpeaksInTheGameAndInQtsOwnButtons) {
    for (const QString& name : ShippedLanguages()) {
        SCOPED_TRACE(name.toStdString());
        const QLocale locale(name);
        // Asking with the locale's BCP 47 name tests the way back from a language tag to the name
        // of the catalogue.
        EXPECT_EQ(CatalogueChosen({locale.bcp47Name()}, ShippedFolder), name.toStdString());
        // The language holds as long as this object lives, so each pass ends with its texts gone
        // before the next language is set.
        const platform::SessionLanguage language({locale.bcp47Name()}, ShippedFolder);
        EXPECT_EQ(language.Name(), name);
        EXPECT_FALSE(language.QtCatalogueFolder().isEmpty()) << "no catalogue of Qt's texts";
        // translate() hands back its source text when it finds no translation, so a different text
        // proves that Qt's catalogue is in use.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), "File &name:");
    }
}

TEST(LanguageTest, MessagesPutTheirNumbersWhereTheLanguageWantsThemAndPickPluralForms) {
    // The message is built once, before a language is set, and keeps its parts. Translated puts
    // them together at each call, which is why the same report can read Polish inside the block
    // and English after it.
    const GameText report =
        ZANDREL_TEXT("Message", "Level %1 is completed.\r\rItem disposed: %2\rAverage: %3")
            .Arg("XII")
            .Arg(431)
            .Arg(21);
    // The count is kept apart from the numbered arguments because it also picks the plural form.
    const auto warning = [](int attacks) {
        return Translated(
            ZANDREL_TEXT_N("Message", "Prepare for Level %1.\r\rWarning: %n tricky attacks.")
                .Arg("XII")
                .WithCount(attacks));
    };
    {
        // The block bounds the life of the language; the checks after it rely on its end.
        const platform::SessionLanguage polish({"pl-PL"}, FixtureFolder);
        EXPECT_EQ(polish.Name(), "pl");
        EXPECT_EQ(Translated(report), "Średnio: 21\rUsunięto: 431\r\rPoziom XII ukończony.");
        // Polish needs three forms: one for 1, one for 3 and also for 22, and one for 5.
        EXPECT_EQ(warning(1), "Poziom XII.\r\rUwaga: 1 podstępny atak.");
        EXPECT_EQ(warning(3), "Poziom XII.\r\rUwaga: 3 podstępne ataki.");
        EXPECT_EQ(warning(5), "Poziom XII.\r\rUwaga: 5 podstępnych ataków.");
        EXPECT_EQ(warning(22), "Poziom XII.\r\rUwaga: 22 podstępne ataki.");
        // A text the catalogue lacks stays English; Qt's buttons speak Polish.
        EXPECT_EQ(Translated(ZANDREL_TEXT("StatusLine", "Gotcha!")), "Gotcha!");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Tak");
    }
    // Gone with the language: the designed English, byte for byte.
    EXPECT_EQ(Translated(report).toStdString(), EnglishText(report));
    // With no catalogue there is no choice of form, so a count of 1 is put into the same English
    // text as any other.
    EXPECT_EQ(warning(1), "Prepare for Level XII.\r\rWarning: 1 tricky attacks.");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

} // namespace
} // namespace zandrel::test
