#pragma once
// A face name as the player types it. It becomes part of the face files'
// paths, so it must not be empty or lead out of the resource folder.

#include <QString>

namespace zandrel {

// True for a trimmed, non-empty name without '/' or '\\' that is not "." or "..".
bool IsUsableFaceName(const QString& name);

// The typed name trimmed, or std::invalid_argument "Invalid face name.".
QString CheckedFaceName(const QString& typed);

} // namespace zandrel
