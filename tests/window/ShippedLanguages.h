#pragma once
// The languages the game ships, as the build found their catalogues
// (translations/zandrel_<language>.ts): "de", "pt_BR", "zh_TW"...

#include <QString>
#include <QStringList>

namespace zandrel::test {

inline QStringList ShippedLanguages() {
    return QStringLiteral(ZANDREL_LANGUAGES).split(QLatin1Char(','));
}

} // namespace zandrel::test
