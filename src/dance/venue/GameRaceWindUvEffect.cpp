/*
 * Lowers the horizontal offset of a texture frame by frame, and starts it again at 1 once it would
 * pass below 0.
 */
#include "dance/venue/GameRaceWindUvEffect.h"

#include "engine/render/Renderer.h"

namespace lark {

void ScrollTexture(Material& material, float speed) {
    const float x = material.MainTextureOffset().x - Time::Delta() * speed;
    material.SetMainTextureOffset({x < 0 ? 1 : x, 0});
}

void GameRaceWindUvEffect::Update() {
    if (mIsShouldChangeUv) ScrollTexture(*Object().Get<Renderer>()->OwnMaterial(), mUvChangeSpeed);
}

}  // namespace lark
