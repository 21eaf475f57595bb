#pragma once
// The resource folder as the generator writes it and the game reads it: its
// name, the numbered sound, music and picture files, and the built-in face
// sets with their file naming and the words a screen reader says for their
// kinds. Data only, standard C++.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zandrel::resfolder {

// The folder beside the executable that holds every resource.
inline constexpr char FolderName[] = "ZandrelRes";

// Sound effects 01.wav to 15.wav, in the order of the game's effect table.
inline constexpr int SoundCount = 15;
inline constexpr std::string_view SoundExtension = "wav";
// Music pieces 01, 02, ... each in the first of these forms that exists.
inline constexpr std::array<std::string_view, 3> MusicExtensions = {"mp3", "rmi", "mid"};
// Background pictures 01.jpg, 02.jpg, ...
inline constexpr std::string_view BackgroundExtension = "jpg";

// A numbered media file: at least two digits, "07.mid".
std::string NumberedFileName(int number, std::string_view extension);

// A face set is 25 bitmaps: <Face>0.bmp for the empty cell, then
// <Face><kind><letter>.bmp for kinds 1 to 8, letter 'a' plain, 'b' selected,
// 'c' marked for removal. Their order is the cell codes' order.
inline constexpr int KindCount = 8;
inline constexpr std::array<char, 3> FaceStateLetters = {'a', 'b', 'c'};
inline constexpr int FacePictureCount = 1 + KindCount * static_cast<int>(FaceStateLetters.size());

// Every face is drawn at these sizes: 30 by 30 for a screen of one device
// pixel per pixel, and twice and three times that for denser screens, whose
// files carry the suffix before ".bmp". Smallest first.
struct FaceResolution {
    int Scale; // device pixels per pixel the bitmap is made for
    int Side;
    std::string_view Suffix;
};
inline constexpr std::array<FaceResolution, 3> FaceResolutions = {{
    {1, 30, ""},
    {2, 60, "@2x"},
    {3, 90, "@3x"},
}};

// The file of one face; kind 0 is the empty cell, whose letter is not used.
std::string FaceFileName(std::string_view faceName, int kind, char stateLetter,
                         std::string_view suffix = {});

struct BuiltInFaceSet {
    std::string_view Name;
    std::array<std::string_view, KindCount> KindNames; // kind 1 to 8, as spoken
};

// Fancy, Letter, Number and Shape, in the order the game lists them.
const std::array<BuiltInFaceSet, 4>& BuiltInFaceSets();

} // namespace zandrel::resfolder
