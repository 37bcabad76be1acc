/*
 * Reads PNG with libpng's simplified API and writes it row by row with the older one. Both
 * decoders begin the read, settle the size and hand over to FinishPng; EncodePng sets up the
 * writer and leaves the calls that can longjmp to WriteRows. Rows are flipped both ways, since an
 * Image keeps its bottom row first.
 */
#include <png.h>

#include <memory>

#include "engine/assets/BadData.h"
#include "engine/assets/image/Codecs.h"

namespace lark {
namespace {

// A photo is encoded while the child waits, so speed counts for more than the last few percent.
constexpr int kCompressionLevel = 3;

void Append(png_structp png, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// An error leaves by longjmp, so nothing in here has a destructor.
bool WriteRows(png_structp png, png_infop info, const Image& image, bool opaque) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, image.width, image.height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_compression_level(png, kCompressionLevel);
    png_write_info(png, info);
    // Drops the fourth byte of each pixel, so that RGBA rows can be written as RGB. It relies on
    // the colour type that png_write_info has set.
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = image.height - 1; y >= 0; --y) png_write_row(png, &image.At(0, y).r);
    png_write_end(png, nullptr);
    return true;
}

void FinishPng(png_image& png, Image& image) {
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // A negative stride tells libpng that the buffer starts with the bottom row; a picture 100
    // wide gives -400.
    const int bottomUpStride = -4 * image.width;
    Demand(png_image_finish_read(&png, nullptr, image.pixels.data(), bottomUpStride, nullptr), png.message);
}

}  // namespace

Image DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanup(&png, png_image_free);
    Demand(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), png.message);
    Image image = AllocateImage(png.width, png.height);
    FinishPng(png, image);
    return image;
}

void DecodePngInto(std::string_view bytes, Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanup(&png, png_image_free);
    Demand(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), png.message);
    // FinishPng writes straight into the caller's pixels, so the size must match before it runs.
    Demand(int(png.width) == image.width && int(png.height) == image.height, "its size is not the one expected");
    FinishPng(png, image);
}

std::string EncodePng(const Image& image) {
    if (image.Empty()) return {};
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Without a flush function libpng would use its own, which takes &bytes for a FILE.
    png_set_write_fn(png, &bytes, Append, [](png_structp) {});
    const bool opaque = std::ranges::all_of(image.pixels, [](Color32 pixel) { return pixel.a == 255; });
    // A null png makes info null too, so one test covers both. A failure drops the half-written
    // bytes and returns an empty string, as an empty picture does.
    if (!info || !WriteRows(png, info, image, opaque)) bytes.clear();
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace lark
