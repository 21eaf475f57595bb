#pragma once
// Face bitmaps as the game reads them: Windows BMP, 24 bits a pixel, no alpha.

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace zandrel::resgen {

// The bytes of a 24-bit bottom-up Windows bitmap of the picture.
std::vector<std::uint8_t> EncodeBmp24(const QImage& image);

void WriteBmp24(const QImage& image, const std::string& path);

} // namespace zandrel::resgen
