#include "resfolder/ResourceFolder.h"

namespace zandrel::resfolder {

std::string NumberedFileName(int number, std::string_view extension) {
    std::string name = (number < 10 ? "0" : "") + std::to_string(number);
    name += '.';
    name += extension;
    return name;
}

std::string FaceFileName(std::string_view faceName, int kind, char stateLetter,
                         std::string_view suffix) {
    std::string name(faceName);
    name += std::to_string(kind);
    if (kind != 0)
        name += stateLetter;
    name += suffix;
    return name + ".bmp";
}

const std::array<BuiltInFaceSet, 4>& BuiltInFaceSets() {
    // Every set paints the same eight colours, kind 1 to 8: red, orange,
    // yellow, green, cyan, blue, pink, white.
    static constexpr std::array<BuiltInFaceSet, 4> sets = {{
        {"Fancy",
         {"red round gem", "orange emerald cut", "yellow triangle", "green lozenge",
          "cyan hexagon", "blue classic jewel", "pink oval", "white pentagon"}},
        {"Letter", {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {"Number", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"Shape",
         {"red circle", "orange square", "yellow triangle", "green diamond", "cyan hexagon",
          "blue star", "pink cross", "white heart"}},
    }};
    return sets;
}

} // namespace zandrel::resfolder
