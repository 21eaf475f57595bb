#pragma once
// The game speaks the session's language: its own translation and Qt's (the
// standard dialogs and buttons) are installed into the application while a
// SessionLanguage lives. The session's languages are taken in the order of
// preference Qt reads from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; English
// (or C/POSIX) before any language the game has, or none the game has, keeps
// the designed English texts.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace zandrel::platform {

// The folder of the game's translations zandrel_<language>.qm beside the
// resource folder ZandrelRes.
QString TranslationsFolder(const QString& resourceHome);

// The first of `preferred` (as QLocale::uiLanguages names them) that the
// game has a translation for in `folder`, or nothing when English comes
// first or no translation fits.
std::optional<QLocale> ChosenLanguage(const QStringList& preferred, const QString& folder);

class SessionLanguage {
public:
    SessionLanguage(const QStringList& preferred, const QString& folder);
    ~SessionLanguage();
    SessionLanguage(const SessionLanguage&) = delete;
    SessionLanguage& operator=(const SessionLanguage&) = delete;

    // The language the game speaks, "de" or "pt_BR"; empty for English.
    QString Name() const { return name_; }

private:
    QString name_;
    QTranslator game_;
    QTranslator qt_;
};

} // namespace zandrel::platform
