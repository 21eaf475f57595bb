#include "platform/JpegImage.h"

#include "fileio/FileIO.h"

#include <QFile>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <jerror.h>
#include <jpeglib.h>

namespace zandrel::platform {

namespace {

// libjpeg's default error handler ends the process. Ours keeps the message
// and jumps back to the decoder's setjmp; it never returns into the library
// and never throws through its C frames.
struct JpegErrors {
    jpeg_error_mgr library;
    std::jmp_buf recovery;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void JumpBackOnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->recovery, 1);
}

// Warnings (a truncated file, corrupt data) stay off the terminal.
extern "C" void KeepQuiet(j_common_ptr) {}

// The decoded samples, one to four bytes a pixel, rows without padding.
struct RawPicture {
    JDIMENSION width;
    JDIMENSION height;
    int components;
    J_COLOR_SPACE colorSpace;
    bool adobeInverted;
    unsigned char* samples; // malloc'd; the caller frees it
};

// A background is shown in a square of a few hundred pixels; a damaged or
// hostile header may announce billions of pixels, which are refused before
// anything the size of the picture is allocated.
constexpr unsigned long MaxPixels = 64ul * 1024 * 1024;

// Everything the decoder touches lives here, outside its stack frame, so
// that it is still valid after a jump back from the error handler.
struct DecodeSession {
    JpegErrors errors;
    jpeg_decompress_struct info;
    RawPicture picture;
};

J_COLOR_SPACE OutputSpace(J_COLOR_SPACE fileSpace) {
    switch (fileSpace) {
    case JCS_GRAYSCALE:
        return JCS_GRAYSCALE;
    case JCS_CMYK:
    case JCS_YCCK:
        return JCS_CMYK;
    default:
        return JCS_RGB;
    }
}

// C style on purpose: no object with a destructor is alive between the
// setjmp and a jump back to it. Returns false with errors.message filled.
bool DecodeRaw(const unsigned char* bytes, unsigned long size, DecodeSession* session) {
    jpeg_decompress_struct* info = &session->info;
    RawPicture* picture = &session->picture;
    picture->samples = nullptr;
    info->err = jpeg_std_error(&session->errors.library);
    session->errors.library.error_exit = JumpBackOnError;
    session->errors.library.output_message = KeepQuiet;
    if (setjmp(session->errors.recovery)) {
        jpeg_destroy_decompress(info);
        std::free(picture->samples);
        picture->samples = nullptr;
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, bytes, size);
    jpeg_read_header(info, TRUE);
    if (static_cast<unsigned long>(info->image_width) * info->image_height > MaxPixels) {
        std::snprintf(session->errors.message, sizeof session->errors.message,
                      "The picture is too large (%u by %u pixels)", info->image_width,
                      info->image_height);
        jpeg_destroy_decompress(info);
        return false;
    }
    info->out_color_space = OutputSpace(info->jpeg_color_space);
    jpeg_start_decompress(info);

    picture->width = info->output_width;
    picture->height = info->output_height;
    picture->components = info->output_components;
    picture->colorSpace = info->out_color_space;
    picture->adobeInverted = info->saw_Adobe_marker;
    const size_t rowBytes = size_t{picture->width} * size_t(picture->components);
    picture->samples = static_cast<unsigned char*>(std::malloc(rowBytes * picture->height));
    if (picture->samples == nullptr) {
        info->err->msg_code = JERR_OUT_OF_MEMORY;
        info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = picture->samples + rowBytes * info->output_scanline;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    jpeg_destroy_decompress(info);
    return true;
}

// Adobe programs store CMYK inverted (255 means no ink); others store ink.
QRgb CmykToRgb(const unsigned char* cmyk, bool inverted) {
    auto paper = [&](int i) { return inverted ? int(cmyk[i]) : 255 - int(cmyk[i]); };
    const int black = paper(3);
    return qRgb(paper(0) * black / 255, paper(1) * black / 255, paper(2) * black / 255);
}

QImage ToImage(const RawPicture& raw) {
    const int width = int(raw.width);
    const int height = int(raw.height);
    const size_t rowBytes = size_t(width) * size_t(raw.components);
    switch (raw.colorSpace) {
    case JCS_GRAYSCALE:
    case JCS_RGB: {
        QImage image(width, height,
                     raw.colorSpace == JCS_RGB ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y)
            std::copy_n(raw.samples + rowBytes * size_t(y), rowBytes, image.scanLine(y));
        return image;
    }
    default: {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const unsigned char* cmyk = raw.samples + rowBytes * size_t(y);
            auto* rgb = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                rgb[x] = CmykToRgb(cmyk + 4 * x, raw.adobeInverted);
        }
        return image;
    }
    }
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    DecodeSession session{};
    if (!DecodeRaw(reinterpret_cast<const unsigned char*>(bytes.constData()),
                   static_cast<unsigned long>(bytes.size()), &session))
        throw std::runtime_error(session.errors.message);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(session.picture.samples,
                                                                     &std::free);
    return ToImage(session.picture);
}

QImage DecodeJpegFile(const QString& path) {
    const std::vector<unsigned char> bytes = ReadWholeFile(QFile::encodeName(path).toStdString());
    return DecodeJpeg(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size())));
}

} // namespace zandrel::platform
