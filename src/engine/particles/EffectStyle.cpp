/*
 * Picks the texture or material, the queue and the depth test for effect quads, and paints the dot
 * that serves when there is no material.
 */
#include "engine/particles/EffectStyle.h"

#include "engine/scene/Shared.h"

namespace lark {
namespace {

struct SoftDot {
    SoftDot() {
        constexpr int kSize = 64;
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixels 0 and 63 map to -1 and 1, so the dot fades out just at the middle of each
                // edge and the corners stay clear.
                const float distance = glm::length(Vec2(x, y) / (kSize - 1.f) * 2.f - 1.f);
                image.At(x, y) = Color::White.WithAlpha(1 - glm::smoothstep(.1f, 1.f, distance)).ToColor32();
            }
        }
        texture = std::make_shared<Texture>(std::move(image), "soft dot");
    }

    TextureRef texture;
};

}  // namespace

QuadStyle EffectStyle(const MaterialRef& material) {
    if (!material) return {.texture = Shared<SoftDot>().texture, .queue = kTransparentQueue + 1, .depthTest = true};
    return {.material = material, .queue = material->Queue() + 1, .depthTest = material->GetShader()->depthTest};
}

}  // namespace lark
