/*
 * Compresses flat blocks of colour into a JPEG held in memory and returns its bytes. The calls
 * follow libjpeg's order: the error manager before the compressor is created, the input's
 * description before the defaults, and the changes to those defaults before compression starts.
 */
#include "tests/platform/JpegFixtures.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace zandrel::test {

QByteArray JpegOfBlocks(JpegKind kind, const std::vector<std::vector<int>>& blocks, int block,
                        int rows) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    jpeg_mem_dest(&info, &output, &outputSize);

    // The first block sets the component count for the picture, so the list must not be empty and
    // the other blocks need at least as many samples.
    const int components = int(blocks.front().size());
    info.image_width = JDIMENSION(block * int(blocks.size()));
    info.image_height = JDIMENSION(block * rows);
    info.input_components = components;
    info.in_color_space = kind == JpegKind::Rgb         ? JCS_RGB
                          : kind == JpegKind::Grayscale ? JCS_GRAYSCALE
                                                        : JCS_CMYK;
    jpeg_set_defaults(&info);
    if (kind == JpegKind::AdobeYcck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    // Setting the defaults or the colour space also sets this flag, so it has to be assigned after
    // both.
    info.write_Adobe_marker = kind != JpegKind::PlainCmyk && components == 4;
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);

    // All scanlines are alike, so one is filled and written repeatedly. With blocks of 16 pixels,
    // x from 0 to 15 reads block 0 and x from 16 to 31 reads block 1.
    std::vector<JSAMPLE> row(info.image_width * JDIMENSION(components));
    for (size_t x = 0; x < info.image_width; ++x)
        for (int c = 0; c < components; ++c)
            row[x * size_t(components) + size_t(c)] = JSAMPLE(blocks[x / size_t(block)][size_t(c)]);
    while (info.next_scanline < info.image_height) {
        JSAMPROW scanline = row.data();
        jpeg_write_scanlines(&info, &scanline, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg allocated the buffer and leaves it to the caller, so the bytes are copied before it
    // is freed.
    QByteArray bytes(reinterpret_cast<const char*>(output), qsizetype(outputSize));
    std::free(output);
    return bytes;
}

} // namespace zandrel::test
