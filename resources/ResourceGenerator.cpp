// zandrel_resgen: writes the game's resource folder ZandrelRes (face sets,
// sound effects, music and background pictures), or, with --contact-sheet,
// one picture that shows a generated folder for review, or, with --icons, the
// game's icon and its saved games' icon for the desktop.
//
//   zandrel_resgen FOLDER
//   zandrel_resgen --contact-sheet OUTPUT.png FOLDER
//   zandrel_resgen --icons HICOLOR_FOLDER APP_ICON_NAME SAVED_GAME_ICON_NAME

#include "resources/Backgrounds.h"
#include "resources/ContactSheet.h"
#include "resources/FaceSets.h"
#include "resources/IconFiles.h"
#include "resources/MusicComposer.h"
#include "resources/SoundEffects.h"

#include <QGuiApplication>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: zandrel_resgen FOLDER\n"
                 "       zandrel_resgen --contact-sheet OUTPUT.png FOLDER\n"
                 "       zandrel_resgen --icons HICOLOR_FOLDER APP_ICON_NAME SAVED_GAME_ICON_NAME\n";
    return 2;
}

void GenerateFolder(const std::string& folder) {
    using namespace zandrel::resgen;
    std::filesystem::create_directories(folder);
    WriteFaceSets(folder);
    WriteSoundEffects(folder);
    WriteMusic(folder);
    WriteBackgrounds(folder);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    try {
        const QStringList arguments = QGuiApplication::arguments().mid(1);
        if (arguments.size() == 1) {
            GenerateFolder(arguments[0].toStdString());
            return 0;
        }
        if (arguments.size() == 3 && arguments[0] == QStringLiteral("--contact-sheet")) {
            zandrel::resgen::WriteContactSheet(arguments[2].toStdString(),
                                               arguments[1].toStdString());
            return 0;
        }
        if (arguments.size() == 4 && arguments[0] == QStringLiteral("--icons")) {
            zandrel::resgen::WriteIconFiles(arguments[1].toStdString(), arguments[2].toStdString(),
                                            arguments[3].toStdString());
            return 0;
        }
        return Usage();
    } catch (const std::exception& error) {
        std::cerr << "zandrel_resgen: " << error.what() << '\n';
        return 1;
    }
}
