#pragma once
// The path of a numbered media file of the resource folder: 01.wav, 02.mid, ...

#include "resfolder/ResourceFolder.h"

#include <string>
#include <string_view>

namespace zandrel::resgen {

inline std::string NumberedFile(const std::string& folder, int number, std::string_view extension) {
    return folder + "/" + resfolder::NumberedFileName(number, extension);
}

} // namespace zandrel::resgen
