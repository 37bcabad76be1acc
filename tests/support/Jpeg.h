// A small JPEG file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

// This needs <cstdio> before it.
#include <jpeglib.h>

namespace lark {

// 64 by 32 as stored, black but for a white top left corner.
inline std::string Jpeg(uint8_t orientation) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    std::string bytes(8192, '\0');
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    unsigned long size = bytes.size();
    // The library writes into the string's own buffer while the file fits. A larger one would go
    // to a buffer that it allocates itself, so the picture has to stay well below 8192 bytes.
    jpeg_mem_dest(&jpeg, &data, &size);
    jpeg.image_width = 64;
    jpeg.image_height = 32;
    jpeg.input_components = 1;
    jpeg.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    // A big-endian TIFF header whose directory, at offset 8, has one entry: tag 0x0112, the
    // orientation, as one short.
    const uint8_t exif[] = {'E', 'x', 'i', 'f',  0, 0, 'M', 'M', 0, 42, 0, 0,           0, 8,
                            0,   1,   1,   0x12, 0, 3, 0,   0,   0, 1,  0, orientation, 0, 0};
    // Markers belong after the start and before the first scanline.
    jpeg_write_marker(&jpeg, JPEG_APP0 + 1, exif, sizeof exif);
    for (int y = 0; y < 32; ++y) {
        uint8_t pixels[64] = {}, *row = pixels;
        // The white corner fills exactly one 8 by 8 block, so compression does not blur its edge.
        if (y < 8) std::fill_n(pixels, 8, 255);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return bytes.substr(0, size);
}

}  // namespace lark
