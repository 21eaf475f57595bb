#include "dialogs/UKestrum.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"

namespace zandrel {

namespace {
QString settingsFileName;
QString appTitle;
} // namespace

void InitSettingsFileName() {
    settingsFileName = platform::SettingsFolder() + "Kestrum.ini";
}

const QString& SettingsFileName() {
    return settingsFileName;
}

const QString& AppTitle() {
    return appTitle;
}

void SetAppTitle(const QString& title) {
    appTitle = title;
}

QString StripLastWord(const QString& text) {
    const qsizetype blank = text.lastIndexOf(QChar(' '));
    return blank < 0 ? text : text.left(blank);
}

QString AboutText(const QString& description, std::uint16_t firstYear, std::uint16_t secondYear) {
    const QString years = secondYear == 0 ? QString::number(firstYear)
                                          : QString("%1-%2").arg(firstYear).arg(secondYear);
    return AppTitle() + "\r\r" + description + "\r\rWeb site: " + KestrumWebAddress +
           "\rE-mail: " + KestrumContactEmail + "\r\r" +
           QString("Copyright \u00A9 %1 %2. All rights reserved.").arg(years, KestrumHolder);
}

void ShowAbout(const QString& description, std::uint16_t firstYear, std::uint16_t secondYear) {
    platform::ShowNotice(AboutText(description, firstYear, secondYear), "About",
                         platform::Icon::Information);
}

} // namespace zandrel
