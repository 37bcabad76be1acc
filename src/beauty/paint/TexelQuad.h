// The arithmetic of painting, on four texels at once. It is all in integers, and nothing exceeds sixteen bits.
#pragma once

#include <bit>
#include <cstring>

#include "engine/math/Math.h"

namespace lark {

static_assert(std::endian::native == std::endian::little);

// Four texels, or a number for each of them.
using TexelQuad = uint32_t __attribute__((vector_size(16)));
inline constexpr int kQuad = 4;

namespace quad {

// Two channels of each texel: red and blue, or green and alpha.
using Lanes = uint16_t __attribute__((vector_size(16)));
using SignedLanes = int16_t __attribute__((vector_size(16)));

inline TexelQuad Load(const Color32* texels, int count) {
    TexelQuad quad{};
    count == kQuad ? std::memcpy(&quad, texels, sizeof quad) : std::memcpy(&quad, texels, count * sizeof *texels);
    return quad;
}

inline void Store(TexelQuad quad, Color32* texels, int count) {
    count == kQuad ? std::memcpy(texels, &quad, sizeof quad) : std::memcpy(texels, &quad, count * sizeof *texels);
}

inline TexelQuad Spread(Color32 color) { return TexelQuad{} + std::bit_cast<uint32_t>(color); }
inline Lanes RedBlue(TexelQuad quad) { return Lanes(quad) & 255; }
inline Lanes GreenAlpha(TexelQuad quad) { return Lanes(quad) >> 8; }
inline Lanes Alpha(TexelQuad quad) { return Lanes(quad >> 24); }
inline TexelQuad WithAlpha(TexelQuad quad, Lanes alpha) { return (quad & 0xffffff) | TexelQuad(alpha) << 24; }
inline TexelQuad Join(Lanes redBlue, Lanes greenAlpha) { return TexelQuad(redBlue | greenAlpha << 8); }
inline Lanes Min(Lanes a, Lanes b) { return SignedLanes(a) < SignedLanes(b) ? a : b; }
inline Lanes Max(Lanes a, Lanes b) { return SignedLanes(a) > SignedLanes(b) ? a : b; }

// Multiplies dark channels and screens light ones, which is the same with everything inverted.
inline Lanes Overlay(Lanes pattern, Lanes tint) {
    const Lanes invert = Lanes(SignedLanes(pattern) > 127) & 255;
    return (pattern ^ invert) * (tint ^ invert) * 2 / 255 ^ invert;
}

// The tinted pattern replaces the colour, and the brush adds to the alpha up to the pattern's.
inline TexelQuad Painted(TexelQuad layer, TexelQuad brush, TexelQuad pattern, TexelQuad tint) {
    const TexelQuad color =
        Join(Overlay(RedBlue(pattern), RedBlue(tint)), Overlay(GreenAlpha(pattern), GreenAlpha(tint)));
    return WithAlpha(color, Min(Alpha(pattern), Alpha(layer) + Lanes(brush)));
}

inline TexelQuad Erased(TexelQuad layer, TexelQuad brush) {
    return WithAlpha(layer, Max(Alpha(layer), Lanes(brush)) - Lanes(brush));
}

// Layers share a texel by coverage, from the top down, and the origin gets what is left.
class Composite {
public:
    void AddBeneath(TexelQuad layer) { Add(layer, Min(Lanes(layer >> 24 | (layer >> 24) << 16), mUncovered)); }

    TexelQuad Over(TexelQuad origin) {
        const Lanes alpha = Max(Alpha(origin), 255 - mUncovered);
        Add(origin, mUncovered);
        return WithAlpha(Join(mRedBlue / 255, mGreenAlpha / 255), alpha);
    }

private:
    void Add(TexelQuad texels, Lanes weight) {
        mRedBlue += RedBlue(texels) * weight;
        mGreenAlpha += GreenAlpha(texels) * weight;
        mUncovered -= weight;
    }

    Lanes mRedBlue{}, mGreenAlpha{}, mUncovered = Lanes{} + 255;
};

}  // namespace quad
}  // namespace lark
