#pragma once
// The game's media files in the resource folder ZandrelRes: which sound
// effects, music pieces and background pictures there are, and which piece or
// picture belongs to a level.

#include <QString>
#include <QStringList>

namespace zandrel::platform {

struct MediaLists {
    QStringList SoundFiles;      // always 15 paths, 01.wav to 15.wav, present or not
    QStringList MusicFiles;      // 01, 02, ... as .mp3, else .rmi, else .mid
    QStringList BackgroundFiles; // 01.jpg, 02.jpg, ...
};

// Looks once into "<resourceHome>ZandrelRes/"; `resourceHome` ends with '/'.
// Music and pictures are numbered without gaps: the first missing number ends
// each list.
MediaLists LoadResourceLists(const QString& resourceHome);

// The file of a level: levels 1 to N take the entries in order, level N + 1
// the first again. Empty text for an empty list.
QString FileForLevel(const QStringList& files, int level);

} // namespace zandrel::platform
