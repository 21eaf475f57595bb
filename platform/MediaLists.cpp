#include "platform/MediaLists.h"

#include <QFileInfo>

namespace zandrel::platform {

namespace {

constexpr int kSoundEffectCount = 15;

QString NumberedPath(const QString& folder, int number, const char* extension) {
    return QStringLiteral("%1%2.%3")
        .arg(folder)
        .arg(number, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(extension));
}

bool IsFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// The first existing file of the number among the extensions in their order,
// or empty text.
QString FirstExisting(const QString& folder, int number,
                      std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions) {
        const QString path = NumberedPath(folder, number, extension);
        if (IsFile(path))
            return path;
    }
    return {};
}

QStringList NumberedFiles(const QString& folder, std::initializer_list<const char*> extensions) {
    QStringList files;
    for (int number = 1;; ++number) {
        const QString path = FirstExisting(folder, number, extensions);
        if (path.isEmpty())
            return files;
        files << path;
    }
}

} // namespace

MediaLists LoadResourceLists(const QString& resourceHome) {
    const QString folder = resourceHome + QStringLiteral("ZandrelRes/");
    MediaLists lists;
    for (int number = 1; number <= kSoundEffectCount; ++number)
        lists.SoundFiles << NumberedPath(folder, number, "wav");
    lists.MusicFiles = NumberedFiles(folder, {"mp3", "rmi", "mid"});
    lists.BackgroundFiles = NumberedFiles(folder, {"jpg"});
    return lists;
}

QString FileForLevel(const QStringList& files, int level) {
    const auto count = static_cast<int>(files.size());
    if (count == 0)
        return {};
    int k = level % count;
    if (k <= 0)
        k += count;
    return files[k - 1];
}

} // namespace zandrel::platform
