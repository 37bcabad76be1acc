// The full-screen veil under the screen root: it fades, swallows touches and reports a tap on itself.
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/TouchArea.h"

namespace lark {

class ZimoUIScreenMask : public Component, public TouchListener {
public:
    Event<> onMaskClicked;
    Curve fadeCurve = Curve::EaseInOut();  // any range of values; one that ends where it starts fades linearly

    void OnClick() override { onMaskClicked(); }

    Color MaskColor() { return MaskUiTexture()->color; }
    void SetMaskColor(Color color) { MaskUiTexture()->color = color; }
    bool ColliderEnabled() const;
    void SetColliderEnabled(bool enabled);
    Handle<TextureWidget> MaskUiTexture();

    // Only the alpha travels, on unscaled time. It does not stop a fade that is running.
    Routine FadeMask(Color toColor, float duration);

private:
    float FadeProgress(float normalizedTime) const;

    Handle<TextureWidget> mMaskUiTexture;
};

}  // namespace lark
