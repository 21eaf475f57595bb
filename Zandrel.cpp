// Zandrel: a match-three puzzle game. Fixes where the game keeps its files,
// creates the main window and runs until it closes.

#include "window/GameStyle.h"
#include "dialogs/HighScoreTable.h"
#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "platform/SessionLanguage.h"
#include "dialogs/UKestrum.h"
#include "window/UFormMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLocale>

#include <cstdio>
#include <malloc.h>

namespace {

// The session's language with the translations of this game's installation.
zandrel::platform::SessionLanguage LanguageOfSession() {
    const QString resourceHome =
        zandrel::platform::ResourceHome(zandrel::platform::ExecutableFolder());
    return {QLocale::system().uiLanguages(), zandrel::platform::TranslationsFolder(resourceHome)};
}

} // namespace

int main(int argc, char* argv[]) {
    if (zandrel::platform::CommandLineReply(argc, argv, ZANDREL_VERSION)) {
        // The reply is worded in the session's language, which takes an
        // application (no window, no display) to load.
        const QCoreApplication core(argc, argv);
        const zandrel::platform::SessionLanguage language = LanguageOfSession();
        std::puts(zandrel::platform::CommandLineReply(argc, argv, ZANDREL_VERSION)->c_str());
        return 0;
    }
    // Large passing buffers (a decoded background picture, some megabytes)
    // go back to the system when freed: a fixed threshold keeps the C
    // library from raising it and holding such memory for the rest of the game.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // A handful of threads that seldom allocate at once (the sound's, the
    // synthesiser's builder, Qt's): one heap more than the user interface's
    // is plenty, and each further one would hold its own free pages.
    mallopt(M_ARENA_MAX, 2);
    // Under a Wayland session prefer X11, so the saved window position and
    // the snap to the screen's edges work.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication application(argc, argv);
    const zandrel::platform::SessionLanguage language = LanguageOfSession();
    QGuiApplication::setDesktopFileName(QStringLiteral(ZANDREL_APP_ID)); // ties the window to its menu entry
    QApplication::setStyle(new zandrel::GameStyle); // the application owns it
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));

    zandrel::InitSettingsFileName();
    const QString folder = zandrel::platform::ExecutableFolder();
    const QString executableName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    zandrel::TFormMain form(
        {zandrel::platform::ResourceHome(folder),
         zandrel::HighScoreFileName(zandrel::platform::ScoreFolder(folder) + executableName),
         zandrel::SettingsFileName()});
    form.show();
    form.FormShow();
    const int result = QApplication::exec();
    form.LetExitSoundEnd();
    return result;
}
