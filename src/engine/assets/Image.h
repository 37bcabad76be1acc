// Pixels in memory, and the picture files that hold them.
#pragma once

#include <cstddef>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace lark {

void* AllocatePixelMemory(size_t bytes);
void FreePixelMemory(void* memory, size_t bytes);

// Memory for pixels, which always comes zeroed. A picture's worth is mapped from the system on its own, so that it
// costs the thread that asks for it nothing until its pixels are written, and goes back to the system as soon as it is
// freed: pictures then leave no holes in the heap for the next scene's to miss. Growing a vector of it adds zeros
// without writing them, which holds because what it allocates is zeroed and nothing shrinks pixels and grows them
// again.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(AllocatePixelMemory(count * sizeof(T))); }
    void deallocate(T* memory, size_t count) { FreePixelMemory(memory, count * sizeof(T)); }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            ::new (static_cast<void*>(at)) U;
        } else {
            ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
        }
    }
    bool operator==(const PixelAllocator&) const = default;
};

using Pixels = std::vector<Color32, PixelAllocator<Color32>>;

// Straight alpha. Row 0 is the bottom one.
struct Image {
    int width = 0, height = 0;
    Pixels pixels;

    Image() = default;
    Image(int width, int height, Color32 fill = {}) : width(width), height(height) {
        // Clear pixels are already there in fresh memory.
        if (fill == Color32{}) {
            pixels.resize(size_t(width) * height);
        } else {
            pixels.assign(size_t(width) * height, fill);
        }
    }

    bool Empty() const { return pixels.empty(); }
    Color32& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// PNG or JPEG, turned upright. Anything else, damaged or absurdly large, is logged under `origin` and gives none.
std::optional<Image> DecodeImage(std::string_view bytes, std::string_view origin);
// The width and height that a PNG's header gives, without decoding it; none for anything else or an absurd size.
std::optional<glm::ivec2> PngSize(std::string_view bytes);
// A PNG into pixels of the size its header gives, which whoever waits for them allocated: a worker thread that decodes
// then leaves no holes of its own in the heap. False, and logged under `origin`, when it cannot be read.
bool DecodePngInto(std::string_view bytes, std::string_view origin, Image& image);
std::string EncodePng(const Image& image);

// The next smaller level of a mipmap chain: each texel stands for up to 2×2 of the image's, an odd last row or column
// folded into its neighbour's. Colours are weighted by their alpha, so clear texels leave no dark fringe.
Image HalvedImage(const Image& image);

}  // namespace lark
