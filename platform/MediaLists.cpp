/*
 * Builds the lists of sound, music and picture paths from numbered names in the resource folder,
 * and picks a list's entry for a level. Sound paths are put together without a look at the disk,
 * while music and pictures are probed number by number until one is missing. FileForLevel works on
 * a finished list and touches no files.
 */
#include "platform/MediaLists.h"

#include "resfolder/ResourceFolder.h"

#include <QFileInfo>

namespace zandrel::platform {

namespace {

QString NumberedPath(const QString& folder, int number, std::string_view extension) {
    return folder + QString::fromStdString(resfolder::NumberedFileName(number, extension));
}

bool IsFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// The first existing file of the number among the extensions in their order,
// or empty text.
template <typename Extensions>
QString FirstExisting(const QString& folder, int number, const Extensions& extensions) {
    for (std::string_view extension : extensions) {
        const QString path = NumberedPath(folder, number, extension);
        if (IsFile(path))
            return path;
    }
    return {};
}

template <typename Extensions>
QStringList NumberedFiles(const QString& folder, const Extensions& extensions) {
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
    const QString folder = resourceHome + QLatin1String(resfolder::FolderName) + '/';
    MediaLists lists;
    // Missing files keep their place here, so sound n is at index n - 1.
    for (int number = 1; number <= resfolder::SoundCount; ++number)
        lists.SoundFiles << NumberedPath(folder, number, resfolder::SoundExtension);
    lists.MusicFiles = NumberedFiles(folder, resfolder::MusicExtensions);
    lists.BackgroundFiles = NumberedFiles(folder, std::array{resfolder::BackgroundExtension});
    return lists;
}

QString FileForLevel(const QStringList& files, int level) {
    const auto count = static_cast<int>(files.size());
    if (count == 0)
        return {};
    // With 5 files, level 5 gives 0 and becomes 5, the last entry; level -1 gives -1 and becomes
    // 4, since the remainder takes the level's sign.
    int k = level % count;
    if (k <= 0)
        k += count;
    return files[k - 1];
}

} // namespace zandrel::platform
