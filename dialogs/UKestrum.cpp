#include "dialogs/UKestrum.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QGuiApplication>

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
    QString years = secondYear == 0 ? QString::number(firstYear)
                                    : QString("%1-%2").arg(firstYear).arg(secondYear);
    // Inside Arabic or Hebrew words the two years would be read as two
    // numbers, the later first: isolated, the range reads from left to right.
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        years = QChar(0x2066) + years + QChar(0x2069); // left-to-right isolate ... pop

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
