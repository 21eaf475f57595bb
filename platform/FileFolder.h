#pragma once
// The folder a file of the game goes into, made on first need (a fresh
// account has no data or settings folder yet).

#include <QString>

namespace zandrel::platform {

// Makes the folder that is to hold the file, with its parents. A failure is
// a FileError saying which folder and why: "cannot create the folder
// /home/ann/.local/share/zandrel: Permission denied", in the session's language.
void CreateFolderOf(const QString& filePath);

} // namespace zandrel::platform
