// Zandrel: a match-three puzzle game. Reads the command line, fixes where the
// game keeps its files, creates the main window, opens the saved game named
// on the command line, and runs until the window closes.

#include "window/GameStyle.h"
#include "dialogs/HighScoreTable.h"
#include "platform/CommandLine.h"
#include "platform/DisplaySession.h"
#include "platform/Paths.h"
#include "platform/SessionLanguage.h"
#include "dialogs/UKestrum.h"
#include "window/UFormMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLocale>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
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
    using Outcome = zandrel::platform::CommandLine::Outcome;
    auto commandLine = zandrel::platform::ReadCommandLine(argc, argv, ZANDREL_VERSION);
    if (commandLine.What != Outcome::Start) {
        // A reply is worded in the session's language, which takes an
        // application (no window, no display) to load; then it is read again.
        const QCoreApplication core(argc, argv);
        const zandrel::platform::SessionLanguage language = LanguageOfSession();
        commandLine = zandrel::platform::ReadCommandLine(argc, argv, ZANDREL_VERSION);
    }
    if (commandLine.What == Outcome::Reply) {
        std::puts(commandLine.Text.c_str());
        return 0;
    }
    if (commandLine.What == Outcome::UsageError) {
        std::fprintf(stderr, "%s\n", commandLine.Text.c_str());
        return 2;
    }
    // Large passing buffers (a decoded background picture, some megabytes)
    // go back to the system when freed: a fixed threshold keeps the C
    // library from raising it and holding such memory for the rest of the game.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // A handful of threads that seldom allocate at once (the sound's, the
    // synthesiser's builder, Qt's): one heap more than the user interface's
    // is plenty, and each further one would hold its own free pages.
    mallopt(M_ARENA_MAX, 2);
    const zandrel::platform::DisplayEnvironment display =
        zandrel::platform::CurrentDisplayEnvironment(argc, argv);
    // A Wayland session gets a native Wayland window: sharp at the desktop's
    // own scale, where XWayland would enlarge an X11 window.
    const std::string preferred = zandrel::platform::PreferredPlatform(display);
    if (!preferred.empty())
        qputenv("QT_QPA_PLATFORM", preferred.c_str());

    // Without a desktop session Qt would abort with a misleading hint.
    if (!zandrel::platform::DisplayReachable(display)) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "Zandrel", "Zandrel needs a graphical desktop session (X11 or Wayland); "
                                    "none was found.")));
        return 1;
    }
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
    // The path's bytes as given: a name that is not valid text still opens.
    if (commandLine.SavedGame) {
        std::error_code noWorkingFolder;
        const std::filesystem::path absolute =
            std::filesystem::absolute(*commandLine.SavedGame, noWorkingFolder);
        form.OpenSavedGame(noWorkingFolder ? *commandLine.SavedGame
                                           : absolute.lexically_normal().string());
    }
    const int result = QApplication::exec();
    form.LetExitSoundEnd();
    return result;
}
