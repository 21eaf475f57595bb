#pragma once
// Background pictures: JPEG files decoded by libjpeg.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zandrel::platform {

// Decodes a JPEG picture: colour pictures as RGB, grayscale ones as grey
// levels, CMYK and YCCK ones (as Adobe programs write them) converted to RGB.
// A picture the library cannot read throws std::runtime_error with the
// library's message. A truncated picture decodes as far as its data goes and
// the library fills the missing rows with grey.
QImage DecodeJpeg(const QByteArray& bytes);

// Reads the file and decodes it; a file that cannot be read throws FileError.
QImage DecodeJpegFile(const QString& path);

} // namespace zandrel::platform
