#pragma once
// The window position and options the game keeps between runs, in two
// sections of the shared settings file named after the program's title:
// "<title> Window" (Left, Top) and "<title> Options" (the options, the face
// names, the current face, the last file and the timer speed).

#include "dialogs/FaceNameList.h"

#include <QString>

namespace zandrel {

inline constexpr int DesignedNormalSpeed = 3000; // milliseconds
inline constexpr int SlowestNormalSpeed = 60000;

struct SettingsValues {
    int Left = 0;
    int Top = 0;
    bool Background = true;
    bool Sound = true;
    bool Music = true;
    bool FastMovement = false;
    FaceNameList FaceNames = FaceNameList::BuiltIn();
    int FaceIndex = 0;
    QString LastFileName;
    int NormalSpeed = DesignedNormalSpeed; // read only: set by hand in the file

    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

// The settings in the file at `path`, section names made from
// StripLastWord(title). A missing file, section or key keeps the value of
// `current`, except the face index, which then is 0; the face index always
// lies inside the face names.
SettingsValues ReadSettings(const QString& path, const QString& title,
                            const SettingsValues& current);

// Replaces both sections with `values` (all but NormalSpeed) and leaves the
// rest of the file as it was. A failure raises a FileError with its reason;
// the caller names the file.
void WriteSettings(const QString& path, const QString& title, const SettingsValues& values);

} // namespace zandrel
