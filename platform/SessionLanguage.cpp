/*
 * Picks the first preferred language that can be served and installs its translators for as long
 * as the session object lives. The game's catalogue decides; Qt's own is added only once that one
 * has loaded.
 */
#include "platform/SessionLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zandrel::platform {

namespace {

const QString GameCatalogue = QStringLiteral("zandrel");
const QString QtCatalogue = QStringLiteral("qtbase");
const QString Separator = QStringLiteral("_");

bool IsSourceLanguage(const QLocale& locale) {
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

QString TranslationsFolder(const QString& resourceHome) {
    return resourceHome + QStringLiteral("translations");
}

// The order of preference holds even for English, which needs no catalogue: with "fr", "en", "de"
// and only a German catalogue, French is passed over and English ends the search, so German is not
// reached.
std::optional<QLocale> ChosenLanguage(const QStringList& preferred, const QString& folder) {
    for (const QString& name : preferred) {
        const QLocale locale(name);
        if (IsSourceLanguage(locale))
            return std::nullopt;
        // QTranslator tries the full name first, then shorter ones ("de_AT", "de").
        QTranslator probe;
        if (probe.load(locale, GameCatalogue, Separator, folder))
            return locale;
    }
    return std::nullopt;
}

SessionLanguage::SessionLanguage(const QStringList& preferred, const QString& folder) {
    const std::optional<QLocale> chosen = ChosenLanguage(preferred, folder);
    // Loaded again because the probe that found it was local to ChosenLanguage.
    if (!chosen || !game_.load(*chosen, GameCatalogue, Separator, folder))
        return;
    name_ = game_.language();
    QCoreApplication::installTranslator(&game_);
    // Qt's dialogs and buttons in the same language; without its catalogue
    // they stay English, as they were.
    if (qt_.load(*chosen, QtCatalogue, Separator,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

// The application holds only pointers to the translators, so they are taken out before the members
// are destroyed. Removing one that was not installed does nothing.
SessionLanguage::~SessionLanguage() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}

} // namespace zandrel::platform
