#pragma once
// Media files of the resource folder are numbered with two digits: 01.wav, 02.mid, ...

#include <string>

namespace zandrel::resgen {

inline std::string NumberedFile(const std::string& folder, int number, const char* extension) {
    const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
    return folder + "/" + digits + "." + extension;
}

} // namespace zandrel::resgen
