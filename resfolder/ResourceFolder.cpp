/*
 * Builds the names of the resource files and holds the table of built-in face sets. Writer and
 * reader must both take names from here, or files will not be found.
 */
#include "resfolder/ResourceFolder.h"

#include "textmark/TextMark.h"

namespace zandrel::resfolder {

std::string NumberedFileName(int number, std::string_view extension) {
    // Pads to two digits but does not cut longer numbers: 7 gives "07", 12 gives "12" and 100
    // gives "100".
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

// KindNames starts at kind 1, so the words for a kind are at index kind - 1. The table is static,
// so the reference and the views in it stay valid for the whole run.
const std::array<BuiltInFaceSet, 4>& BuiltInFaceSets() {
    // Every set paints the same eight colours, kind 1 to 8: red, orange,
    // yellow, green, cyan, blue, pink, white.
    static constexpr std::array<BuiltInFaceSet, 4> sets = {{
        {"Fancy",
         {ZANDREL_MARK("KindNames", "red round gem"),
          ZANDREL_MARK("KindNames", "orange emerald cut"),
          ZANDREL_MARK("KindNames", "yellow triangle"), ZANDREL_MARK("KindNames", "green lozenge"),
          ZANDREL_MARK("KindNames", "cyan hexagon"),
          ZANDREL_MARK("KindNames", "blue classic jewel"), ZANDREL_MARK("KindNames", "pink oval"),
          ZANDREL_MARK("KindNames", "white pentagon")}},
        // Letters and digits read the same in every language.
        {"Letter", {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {"Number", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"Shape",
         {ZANDREL_MARK("KindNames", "red circle"), ZANDREL_MARK("KindNames", "orange square"),
          ZANDREL_MARK("KindNames", "yellow triangle"), ZANDREL_MARK("KindNames", "green diamond"),
          ZANDREL_MARK("KindNames", "cyan hexagon"), ZANDREL_MARK("KindNames", "blue star"),
          ZANDREL_MARK("KindNames", "pink cross"), ZANDREL_MARK("KindNames", "white heart")}},
    }};
    return sets;
}

} // namespace zandrel::resfolder
