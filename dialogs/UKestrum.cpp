/*
 * Keeps the settings file's path and the application title in two strings private to this file,
 * and builds the About message around that title. Both strings are empty until
 * InitSettingsFileName and SetAppTitle have run, so those calls come before the first read.
 */
#include "dialogs/UKestrum.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QCoreApplication>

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

// A trailing blank is the last one too: "Zandrel 2.0 " loses only that blank and keeps its "2.0".
QString StripLastWord(const QString& text) {
    const qsizetype blank = text.lastIndexOf(QChar(' '));
    return blank < 0 ? text : text.left(blank);
}

QString AboutText(const QString& description, std::uint16_t firstYear, std::uint16_t secondYear) {
    // 1998 and 0 give "1998"; 1998 and 2003 give "1998-2003".
    const QString years = secondYear == 0 ? QString::number(firstYear)
                                          : QString("%1-%2").arg(firstYear).arg(secondYear);
    // The title is read at each call, so a later SetAppTitle shows in the next box.
    return AppTitle() + "\r\r" + description + "\r\r" +
           QCoreApplication::translate("About", "Web site: %1").arg(KestrumWebAddress) + "\r" +
           QCoreApplication::translate("About", "E-mail: %1").arg(KestrumContactEmail) + "\r\r" +
           //: %1 is the years, %2 the maker's name.
           QCoreApplication::translate("About", "Copyright © %1 %2. All rights reserved.")
               .arg(years, KestrumHolder);
}

void ShowAbout(const QString& description, std::uint16_t firstYear, std::uint16_t secondYear) {
    //: Title of the About box.
    platform::ShowNotice(AboutText(description, firstYear, secondYear),
                         QCoreApplication::translate("About", "About"),
                         platform::Icon::Information);
}

} // namespace zandrel
