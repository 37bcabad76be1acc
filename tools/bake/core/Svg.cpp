/*
 * Pastes motif files into an SVG's text, then draws that text through librsvg and Cairo into an
 * Image. Pasting happens once, when an Svg is made; Attribute and both Render overloads work from
 * the finished text, and each Render parses it afresh. The C libraries' objects sit in Owned
 * pointers, so they are freed when an exception passes through as well.
 */
#include "bake/core/Svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

#include "bake/core/Bleed.h"
#include "bake/core/Files.h"

namespace lark::bake {
namespace {

// The outermost text has depth 0, so motifs may nest sixteen deep and the seventeenth level
// throws. This is what ends a motif that includes itself.
constexpr int kDeepestInclude = 16;

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a value that contains its own placeholder
    // cannot keep the loop going for ever.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

// `call` is what stands between "<?include " and "?>": a motif's name, then its values written as attributes.
std::string ReadMotif(const std::string& call, const fs::path& folder) {
    // With no values there is no space to find, and min turns npos into the call's full length:
    // all of it is the name.
    const size_t nameEnd = std::min(call.find_first_of(" \n"), call.size());
    pugi::xml_document values;
    // Written as an element, the values can be read by the XML parser: for the call 'leaf
    // size="3"' it gets '<values size="3"/>'.
    if (!values.load_string(("<values" + call.substr(nameEnd) + "/>").c_str())) {
        throw std::runtime_error("malformed <?include " + call + "?>");
    }
    std::string motif = ReadBytes(folder / (call.substr(0, nameEnd) + ".svg"));
    // This also fills placeholders inside the motif's own include calls, because it runs before
    // PasteMotifs looks at them; that is how a motif hands a value on to one nested in it.
    for (const auto& value : values.first_child().attributes()) {
        ReplaceAll(motif, std::string("${") + value.name() + "}", value.value());
    }
    if (const size_t open = motif.find("${"); open != std::string::npos) {
        throw std::runtime_error("<?include " + call + "?> gives no value for " +
                                 motif.substr(open, motif.find('}', open) - open + 1));
    }
    return motif;
}

std::string PasteMotifs(std::string text, const fs::path& folder, int depth) {
    if (depth > kDeepestInclude) throw std::runtime_error("a motif includes itself");
    constexpr std::string_view kOpen = "<?include ", kClose = "?>";
    for (size_t at = 0; (at = text.find(kOpen, at)) != std::string::npos;) {
        const size_t start = at + kOpen.size(), end = text.find(kClose, at);
        if (end == std::string::npos) throw std::runtime_error("an <?include is never closed");
        const std::string motif = PasteMotifs(ReadMotif(text.substr(start, end - start), folder), folder, depth + 1);
        text.replace(at, end + kClose.size() - at, motif);
        // The recursion has already resolved the pasted motif's includes, so the search goes on
        // behind it.
        at += motif.size();
    }
    return text;
}

// Takes over the error: the message is copied into the exception before `owned` frees it during
// unwinding. A null error gets the general message.
[[noreturn]] void Fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "cannot draw the SVG");
}

Owned<RsvgHandle, g_object_unref> Parse(const std::string& text) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) Fail(error);
    return Owned<RsvgHandle, g_object_unref>(handle);
}

// Cairo's rows run top down and hold premultiplied ARGB words.
Image ToImage(cairo_surface_t* surface) {
    // Cairo may still hold drawing back, so it has to be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < image.height; ++y) {
        // The stride counts bytes and may exceed four times the width, so a row is found by its
        // byte offset.
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                            y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < image.width; ++x) {
            const uint32_t word = row[x], alpha = word >> 24;
            const auto channel = [&](int shift) {
                // Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 gives
                // (64 * 255 + 64) / 128 = 128. Clear texels become black instead of dividing by
                // zero.
                return static_cast<uint8_t>(alpha ? std::min(255u, (((word >> shift) & 255) * 255 + alpha / 2) / alpha)
                                                  : 0);
            };
            // Row 0 of the Image is the bottom of the drawing.
            image.At(x, image.height - 1 - y) = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
        }
    }
    return image;
}

Image Draw(RsvgHandle* handle, int width, int height) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo accepts a surface of zero width or height, so that needs its own test; other failures
    // show in the status, as the pointer is not null even then.
    if (width < 1 || height < 1 || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("the drawing's size is unusable");
    }
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, canvas.get(), &viewport, &error)) Fail(error);
    Image image = ToImage(surface.get());
    BleedColors(image);
    return image;
}

}  // namespace

Svg Svg::FromFile(const fs::path& file, const fs::path& motifFolder) {
    try {
        return FromText(ReadBytes(file), motifFolder);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Svg Svg::FromText(const std::string& text, const fs::path& motifFolder) {
    Svg svg;
    svg.mText = PasteMotifs(text, motifFolder, 0);
    return svg;
}

std::string Svg::Attribute(const std::string& name) const {
    const size_t start = mText.find("<svg");
    if (start == std::string::npos) return {};
    // Only the root's opening tag is parsed, cut before its '>' and closed with "/>". An attribute
    // that is not there yields the empty text.
    pugi::xml_document root;
    root.load_string((mText.substr(start, mText.find('>', start) - start) + "/>").c_str());
    return root.first_child().attribute(name.c_str()).value();
}

Image Svg::Render(float texelsPerUnit) const {
    const auto handle = Parse(mText);
    double width = 0, height = 0;
    // Fails when the root gives no absolute width and height, and the viewBox then sets the size:
    // 40 by 30 units at 2 texels each make 80 by 60. With no viewBox either, both stay 0 and Draw
    // throws.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    const auto texels = [&](double units) { return static_cast<int>(std::lround(units * texelsPerUnit)); };
    return Draw(handle.get(), texels(width), texels(height));
}

// The temporary handle lives until the end of the whole expression, so it outlasts Draw.
Image Svg::Render(int width, int height) const { return Draw(Parse(mText).get(), width, height); }

}  // namespace lark::bake
