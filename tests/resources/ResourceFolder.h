#pragma once
// Where the build wrote the resource folder under test.

#include <string>

namespace zandrel::test {

inline std::string ResourceFile(const std::string& name) {
    return std::string(ZANDREL_RES_DIR) + "/" + name;
}

inline std::string NumberedResource(int number, const std::string& extension) {
    return ResourceFile((number < 10 ? "0" : "") + std::to_string(number) + "." + extension);
}

} // namespace zandrel::test
