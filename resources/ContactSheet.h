#pragma once
// One picture for reviewing a generated resource folder: every face set in
// its plain, selected and marked states, drawn as the board draws them (the
// key colour left out) over the board panel's grey and over two background
// pictures, and all background pictures as thumbnails.

#include <string>

namespace zandrel::resgen {

void WriteContactSheet(const std::string& folder, const std::string& outputPng);

} // namespace zandrel::resgen
