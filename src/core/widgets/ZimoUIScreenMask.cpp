/*
 * Fades the mask's texture from its present alpha to a target color and switches the touch area on
 * the same object. FadeMask advances once a frame and asks FadeProgress how far to go. The texture
 * is looked up once and kept, the touch area on each call.
 */
#include "core/widgets/ZimoUIScreenMask.h"

#include "engine/scene/Time.h"

namespace lark {

bool ZimoUIScreenMask::ColliderEnabled() const {
    const auto area = Object().Get<TouchArea>();
    return area && area->Enabled();
}

void ZimoUIScreenMask::SetColliderEnabled(bool enabled) {
    if (const auto area = Object().Get<TouchArea>()) area->SetEnabled(enabled);
}

Handle<TextureWidget> ZimoUIScreenMask::MaskUiTexture() {
    if (!mMaskUiTexture) mMaskUiTexture = Object().Get<TextureWidget>();
    return mMaskUiTexture;
}

Routine ZimoUIScreenMask::FadeMask(Color toColor, float duration) {
    // The routine runs on its caller, which may outlive the mask.
    const Handle<ZimoUIScreenMask> self = this;
    const float fromAlpha = MaskColor().a;
    for (float elapsed = 0; elapsed < duration;) {
        co_await EndOfFrame();
        if (!self) co_return;
        elapsed += Time::UnscaledDelta();
        SetMaskColor(toColor.WithAlpha(glm::mix(fromAlpha, toColor.a, FadeProgress(elapsed / duration))));
    }
    // Lands on the exact color whatever the last frame reached, and at once for a duration of 0,
    // which skips the loop.
    SetMaskColor(toColor);
}

float ZimoUIScreenMask::FadeProgress(float normalizedTime) const {
    const float end = fadeCurve.EndTime();
    const float first = fadeCurve.Evaluate(0);
    const float span = fadeCurve.Evaluate(end) - first;
    // Rescales the curve to run from 0 to 1: one from 2 to 6 that stands at 3 gives (3 - 2) / 4 =
    // 0.25. A span of 0 can't be divided by, hence the linear branch.
    return span == 0 ? Clamp01(normalizedTime) : (fadeCurve.Evaluate(end * normalizedTime) - first) / span;
}

}  // namespace lark
