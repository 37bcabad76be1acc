/*
 * Registers itself with the billboard's controller while enabled, and answers an image with a
 * routine that fades between two texture layers of one material. DisplayImage is no coroutine
 * itself: it passes the material to CrossFade by value, which then needs nothing of the component.
 */
#include "ZimoCommon/EmbeddedAdvertising/ZimoAdFadeDisplay.h"

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdController.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextureWidget.h"

namespace lark {
namespace {

constexpr const char *kMix = "_MixRatio", *kMain = "_MainTex", *kSecond = "_SecondTex";
constexpr float kFadeSeconds = 1;

// The new image goes into the empty layer, and the other is emptied once it no longer shows.
Routine CrossFade(MaterialRef material, TextureRef image) {
    if (!material || !material->HasProperty(kMix) || !material->HasProperty(kMain) || !material->HasProperty(kSecond))
        co_return;
    // An empty main layer takes the image and the mix runs from 1 to 0; otherwise the second layer
    // takes it and the mix runs from 0 to 1. Emptying the old layer at the end makes successive
    // images alternate.
    const bool intoMain = !material->GetTexture(kMain);
    const float start = intoMain ? 1 : 0, target = 1 - start;
    material->SetFloat(kMix, start);
    material->SetTexture(intoMain ? kMain : kSecond, image);
    for (float time = 0; time < kFadeSeconds;) {
        co_await NextFrame();
        time += Time::Delta();
        material->SetFloat(kMix, Lerp(start, target, glm::smoothstep(0.f, kFadeSeconds, time)));
    }
    material->SetTexture(intoMain ? kSecond : kMain, nullptr);
}

}  // namespace

Routine ZimoAdFadeDisplay::DisplayImage(TextureRef pNewTexture) const {
    return CrossFade(adMaterial, std::move(pNewTexture));
}

void ZimoAdFadeDisplay::OnFirstFrame() {
    if (const auto renderer = Object().Get<Renderer>(); renderer && !adMaterial) adMaterial = renderer->OwnMaterial();
    if (const auto widget = Object().Get<TextureWidget>(); widget && !adMaterial) adMaterial = widget->material;
    if (const auto shader = adMaterial ? Shader::Find(kShader) : nullptr) adMaterial->SetShader(shader);
}

void ZimoAdFadeDisplay::OnEnable() {
    // The function holds a bare pointer to this component, so OnDisable must clear it.
    ZimoAdController::DisplayAdCoroutneFunc() = std::bind_front(&ZimoAdFadeDisplay::DisplayImage, this);
}

void ZimoAdFadeDisplay::OnDisable() { ZimoAdController::DisplayAdCoroutneFunc() = nullptr; }

}  // namespace lark
