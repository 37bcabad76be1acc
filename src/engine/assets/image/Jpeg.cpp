/*
 * Decodes a JPEG held in memory into an RGBA picture, turned the way its Exif orientation asks.
 * DecodeJpeg enters libjpeg twice, first for the header and markers and then for the pixels, and
 * makes the picture in between, where no longjmp can pass over its destructor. Decoder holds the
 * library's state, and the callbacks find it again through client_data.
 */
#include <csetjmp>
#include <cstdio>

// These need <cstdio> before them.
#include <jerror.h>
#include <jpeglib.h>

#include "engine/assets/BadData.h"
#include "engine/assets/image/Codecs.h"

namespace lark {
namespace {

// A progressive file can repeat its scans for hours.
constexpr int kMaxScans = 100;
constexpr int kExifMarker = JPEG_APP0 + 1;

// The library's state. Its errors leave by longjmp, which Run turns into BadData.
class Decoder {
public:
    Decoder() {
        jpeg.err = jpeg_std_error(&mErrors);
        jpeg.client_data = this;
        mErrors.error_exit = Fail;
        mErrors.emit_message = FailIfCutShort;
        mProgress.progress_monitor = FailIfEndless;
        // This clears the struct except for err and client_data, so those two are set before it
        // and progress after it.
        jpeg_create_decompress(&jpeg);
        jpeg.progress = &mProgress;
    }
    Decoder(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&jpeg); }

    // The calls must make nothing that has a destructor.
    template <class Calls>
    void Run(Calls calls) {
        // The throw starts in this frame, after longjmp has left the library's C frames. mEscape
        // is good only until Run returns, so the reading calls belong inside a Run.
        if (setjmp(mEscape)) throw BadData(mMessage);
        calls();
    }

    jpeg_decompress_struct jpeg{};

private:
    static Decoder& Of(j_common_ptr common) { return *static_cast<Decoder*>(common->client_data); }

    static void Fail(j_common_ptr common) {
        common->err->format_message(common, Of(common).mMessage);
        std::longjmp(Of(common).mEscape, 1);
    }
    static void FailIfCutShort(j_common_ptr common, int level) {
        // To the library these are mere warnings, after which it makes up the missing part; here
        // they end the decoding. Other warnings and trace messages are dropped.
        if (common->err->msg_code == JWRN_JPEG_EOF || common->err->msg_code == JWRN_HIT_MARKER) Fail(common);
    }
    static void FailIfEndless(j_common_ptr common) {
        if (Of(common).jpeg.input_scan_number > kMaxScans) ERREXIT1(common, JERR_BAD_SCAN_SCRIPT, kMaxScans);
    }

    jpeg_error_mgr mErrors{};
    jpeg_progress_mgr mProgress{};
    std::jmp_buf mEscape{};
    char mMessage[JMSG_LENGTH_MAX]{};
};

// The orientation tag of an Exif block, from 1 to 8; 0 when it has none.
int OrientationIn(std::string_view block) {
    if (!block.starts_with(std::string_view("Exif\0\0", 6))) return 0;
    const std::string_view tiff = block.substr(6);
    const bool bigEndian = tiff.starts_with("MM");
    const auto number = [&](size_t at, size_t size) {
        size_t value = 0;
        // A number that does not fit in the block reads as 0, so a directory offset past the end
        // gives no entries. Little-endian bytes 12 01 and big-endian 01 12 both give 0x112.
        for (size_t i = 0; i < size && at + size <= tiff.size(); ++i)
            value = value << 8 | uint8_t(tiff[at + (bigEndian ? i : size - 1 - i)]);
        return value;
    };
    constexpr size_t kOrientationTag = 0x112, kEntrySize = 12;
    const size_t directory = number(4, 4);
    for (size_t i = 0; i < number(directory, 2); ++i) {
        const size_t entry = directory + 2 + i * kEntrySize, value = number(entry + 8, 2);
        if (number(entry, 2) == kOrientationTag && value <= 8) return int(value);
    }
    return 0;
}

Image Upright(Image stored, int orientation) {
    if (orientation <= 1) return stored;
    // For the orientations from 2 on: how a place in the upright picture becomes one in the stored picture.
    constexpr struct {
        bool swap, flipX, flipY;
    } kTurns[] = {{0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}};
    // Orientation 6 takes entry 4, {1, 1, 0}: a stored picture 4 wide and 3 high becomes 3 wide
    // and 4 high, and upright (0, 0) comes from stored (3, 0).
    const auto turn = kTurns[orientation - 2];
    Image upright = turn.swap ? Image(stored.height, stored.width) : Image(stored.width, stored.height);
    for (int y = 0; y < upright.height; ++y) {
        for (int x = 0; x < upright.width; ++x) {
            const int u = turn.swap ? y : x, v = turn.swap ? x : y;
            upright.At(x, y) = stored.At(turn.flipX ? stored.width - 1 - u : u, turn.flipY ? stored.height - 1 - v : v);
        }
    }
    return upright;
}

}  // namespace

Image DecodeJpeg(std::string_view bytes) {
    Decoder decoder;
    jpeg_decompress_struct& jpeg = decoder.jpeg;
    decoder.Run([&] {
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_save_markers(&jpeg, kExifMarker, 0xffff);
        jpeg_read_header(&jpeg, TRUE);
    });
    int orientation = 0;
    // Other APP1 blocks, such as XMP, give 0 and the search goes on.
    for (auto* marker = jpeg.marker_list; marker && !orientation; marker = marker->next)
        orientation = OrientationIn({reinterpret_cast<const char*>(marker->data), marker->data_length});

    Image image = AllocateImage(jpeg.image_width, jpeg.image_height);
    decoder.Run([&] {
        jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        // The file gives its top row first, and row 0 of an Image is the bottom one.
        for (int y = image.height - 1; y >= 0; --y) {
            JSAMPROW row = &image.At(0, y).r;
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
    });
    return Upright(std::move(image), orientation);
}

}  // namespace lark
