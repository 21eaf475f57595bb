#include "platform/SessionLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace zandrel::platform {

namespace {

const QString GameCatalogue = QStringLiteral("zandrel_");
const QString GameQtCatalogue = QStringLiteral("qt_");
const QString QtCatalogue = QStringLiteral("qtbase_");
const QString Suffix = QStringLiteral(".qm");

bool IsSourceLanguage(const QLocale& locale) {
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

QString CataloguePath(const QString& folder, const QString& prefix, const QString& name) {
    return QDir(folder).filePath(prefix + name + Suffix);
}

// Loads exactly that file: QTranslator's own search would fall back from
// "zandrel_pt_PT" to "zandrel_pt" and "zandrel", which are other languages
// or none.
bool LoadExactly(QTranslator& translator, const QString& path) {
    return QFileInfo::exists(path) && translator.load(path);
}

} // namespace

QString GameTranslator::translate(const char* context, const char* sourceText,
                                  const char* disambiguation, int n) const {
    QString translation = QTranslator::translate(context, sourceText, disambiguation, n);
    if (n >= 0)
        translation.replace(QStringLiteral("%n"), QStringLiteral("%Ln"));
    return translation;
}

QString TranslationsFolder(const QString& resourceHome) {
    return resourceHome + QStringLiteral("translations");
}

QStringList CatalogueNames(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Chinese:
        return {locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_TW")
                                                                     : QStringLiteral("zh_CN")};
    case QLocale::Portuguese:
        return {locale.territory() == QLocale::Brazil ? QStringLiteral("pt_BR")
                                                      : QStringLiteral("pt_PT")};
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: // reads Bokmål more easily than English
        return {QStringLiteral("nb")};
    default: {
        const QString name = locale.name(); // "de_AT"
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        return name == language ? QStringList{name} : QStringList{name, language};
    }
    }
}

std::optional<LanguageChoice> ChosenLanguage(const QStringList& preferred, const QString& folder) {
    for (const QString& name : preferred) {
        const QLocale locale(name);
        if (IsSourceLanguage(locale))
            return std::nullopt;
        for (const QString& catalogue : CatalogueNames(locale)) {
            QTranslator probe;
            if (LoadExactly(probe, CataloguePath(folder, GameCatalogue, catalogue)))
                return LanguageChoice{locale, catalogue};
        }
    }
    return std::nullopt;
}

SessionLanguage::SessionLanguage(const QStringList& preferred, const QString& folder) {
    const std::optional<LanguageChoice> chosen = ChosenLanguage(preferred, folder);
    if (!chosen || !LoadExactly(game_, CataloguePath(folder, GameCatalogue, chosen->Catalogue)))
        return;
    name_ = chosen->Catalogue;
    QCoreApplication::installTranslator(&game_);
    // Qt's dialogs and buttons in the same language: the game's catalogue of
    // the Qt texts it shows where it ships one (for a language Qt has none
    // of, one without the buttons, as Slovak's, or one whose access keys
    // split the letters, as Arabic's), else Qt's own; without
    // either they stay English, as they were.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (LoadExactly(qt_, CataloguePath(folder, GameQtCatalogue, chosen->Catalogue)))
        qtFolder_ = folder;
    else if (LoadExactly(qt_, CataloguePath(qtFolder, QtCatalogue, chosen->Catalogue)))
        qtFolder_ = qtFolder;
    if (!qtFolder_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
    // Arabic and Hebrew lay the windows out from right to left: the
    // language says so, whether or not Qt's own catalogue is there to.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(QLocale(name_).textDirection());
}

SessionLanguage::~SessionLanguage() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
    if (!name_.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

} // namespace zandrel::platform
