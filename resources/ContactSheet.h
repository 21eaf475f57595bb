#pragma once
// One picture for reviewing a generated resource folder: every face set in
// its plain, selected and marked looks, drawn as the board draws them (the
// key colour left out), at 1x from the 30 by 30 faces and at 2x from the
// 60 by 60 ones, over the board panel's grey and over every background
// picture; and all background pictures as thumbnails.

#include <string>

namespace zandrel::resgen {

void WriteContactSheet(const std::string& folder, const std::string& outputPng);

} // namespace zandrel::resgen
