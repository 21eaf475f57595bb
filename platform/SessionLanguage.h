#pragma once
// The game speaks the session's language: its own translation and Qt's (the
// standard dialogs and buttons) are installed into the application while a
// SessionLanguage lives. The session's languages are taken in the order of
// preference Qt reads from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; English
// (or C/POSIX) before any language the game has, or none the game has, keeps
// the designed English texts.
//
// The game's catalogues are zandrel_<name>.qm, <name> a language ("de") or a
// language with the region whose writing it is ("pt_BR", "zh_TW"). Where Qt
// has no catalogue of its own for a language, or one that leaves the buttons
// English or splits Arabic's letters, the game ships the few Qt texts it shows as qt_<name>.qm beside
// its own, and that one is taken. The application's layout direction
// follows the language (right to left for Arabic and Hebrew).

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace zandrel::platform {

// The folder of the game's translations zandrel_<language>.qm beside the
// resource folder ZandrelRes.
QString TranslationsFolder(const QString& resourceHome);

// The catalogue names that suit a language, best first: Chinese by its
// script (Hong Kong and Macao read the Traditional of Taiwan), Portuguese by
// Brazil or the rest of the world, Norwegian in Bokmål; any other language
// with its region, then without.
QStringList CatalogueNames(const QLocale& locale);

struct LanguageChoice {
    QLocale Locale;    // as the player named it: "de_AT", "zh_HK"
    QString Catalogue; // the catalogue chosen for it: "de", "zh_TW"
};

// The first of `preferred` (as QLocale::uiLanguages names them) that the
// game has a translation for in `folder`, or nothing when English comes
// first or no translation fits.
std::optional<LanguageChoice> ChosenLanguage(const QStringList& preferred, const QString& folder);

// The game's catalogue, with each count (%n) written in the digits of the
// player's locale, as the game's other numbers are: Qt writes %n in Western
// digits and %Ln in the locale's.
class GameTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
};

class SessionLanguage {
public:
    SessionLanguage(const QStringList& preferred, const QString& folder);
    ~SessionLanguage();
    SessionLanguage(const SessionLanguage&) = delete;
    SessionLanguage& operator=(const SessionLanguage&) = delete;

    // The catalogue the game speaks, "de" or "pt_BR"; empty for English.
    QString Name() const { return name_; }
    // Where Qt's own texts came from: Qt's folder, the game's, or neither
    // (empty) when nobody translates Qt into this language.
    QString QtCatalogueFolder() const { return qtFolder_; }

private:
    QString name_;
    QString qtFolder_;
    GameTranslator game_;
    QTranslator qt_;
};

} // namespace zandrel::platform
