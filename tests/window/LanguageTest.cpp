// The session's language: which catalogue the game picks, and what the
// player then reads, Qt's own buttons included.

#include "platform/SessionLanguage.h"
#include "window/Translated.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

// A small Polish catalogue: a reordered message and three plural forms.
const QString FixtureFolder = QStringLiteral(ZANDREL_LANGUAGE_FIXTURE_DIR);
// The game's own catalogues, as the build puts them beside the executable.
const QString ShippedFolder = QStringLiteral(ZANDREL_TRANSLATIONS_DIR);

std::string Chosen(const QStringList& preferred, const QString& folder) {
    const std::optional<QLocale> locale = platform::ChosenLanguage(preferred, folder);
    return locale ? locale->name().toStdString() : "English";
}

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

TEST(LanguageTest, ShippedCataloguesMatchRegionsOnlyWhereTheWritingIsTheSame) {
    const struct {
        const char* Preferred;
        std::string Expected;
    } cases[] = {
        {"de-AT", "de_AT"}, {"fr-CA", "fr_CA"}, {"pt-BR", "pt_BR"}, {"pt-PT", "English"},
        {"zh-CN", "zh_CN"}, {"zh-TW", "English"}, {"ja-JP", "ja_JP"}, {"uk-UA", "uk_UA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chosen({c.Preferred}, ShippedFolder), c.Expected) << c.Preferred;
}

TEST(LanguageTest, MessagesPutTheirNumbersWhereTheLanguageWantsThemAndPickPluralForms) {
    const GameText report =
        ZANDREL_TEXT("Message", "Level %1 is completed.\r\rItem disposed: %2\rAverage: %3")
            .Arg("XII")
            .Arg(431)
            .Arg(21);
    const auto warning = [](int attacks) {
        return Translated(
            ZANDREL_TEXT_N("Message", "Prepare for Level %1.\r\rWarning: %n tricky attacks.")
                .Arg("XII")
                .WithCount(attacks));
    };
    {
        const platform::SessionLanguage polish({"pl-PL"}, FixtureFolder);
        EXPECT_EQ(polish.Name(), "pl_PL");
        EXPECT_EQ(Translated(report), "Średnio: 21\rUsunięto: 431\r\rPoziom XII ukończony.");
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
    EXPECT_EQ(warning(1), "Prepare for Level XII.\r\rWarning: 1 tricky attacks.");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

} // namespace
} // namespace zandrel::test
