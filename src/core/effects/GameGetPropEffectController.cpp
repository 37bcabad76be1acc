/*
 * Runs timed blends as coroutines on one target, chosen on the first frame. PlayEffct starts the
 * enabled blends side by side, each with its own duration, while the automatic colour cycle starts
 * by itself on the first frame. Both colour routines write the same material and read the same
 * duration and end colours, which the cycle replaces whenever it takes a stretch.
 */
#include "core/effects/GameGetPropEffectController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"

namespace lark {

namespace {

// Calls apply once a frame with the share of time passed, which is already above 0 on the first
// call. The clock ends the loop, not t, and a duration of zero or less never calls apply.
Routine Blend(float seconds, std::function<void(float)> apply) {
    float t = 0;
    for (const float end = Time::Now() + seconds; Time::Now() < end;) {
        t += Time::Delta() / seconds;
        apply(t);
        co_await EndOfFrame();
    }
}

}  // namespace

void GameGetPropEffectController::OnFirstFrame() {
    mTargetTrans = targetGameObject ? targetGameObject : Handle<SceneObject>(Object());
    mTargetMaterial = mTargetTrans->Get<Renderer>()->OwnMaterial();
    if (ColorAutoChange) Start(AutoChangeColor());
}

void GameGetPropEffectController::PlayEffct(bool) {
    if (ColorChangeFunction) Start(ChangeColor());
    if (ScaleChangeFunction) {
        Start(
            Blend(ScaleChangeDuration, [this](float t) { mTargetTrans->SetLocalScale(Lerp(fromScale, toScale, t)); }));
    }
    if (EularChangeFunction) {
        Start(Blend(EularChangeDuration,
                    [this](float t) { mTargetTrans->SetLocalEuler(Lerp(fromEurlarAngle, toEurlarAngle, t)); }));
    }
}

std::string GameGetPropEffectController::GetColorPropertyNameId() const {
    for (const char* name : {"_TintColor", "_MainColor"}) {
        if (mTargetMaterial && mTargetMaterial->HasProperty(name)) return name;
    }
    Log::Error("You must select a Shader which has a color property !");
    return {};
}

Routine GameGetPropEffectController::ChangeColor() {
    const std::string property = GetColorPropertyNameId();
    if (property.empty()) co_return;
    co_await Blend(ColorChangeDuration,
                   [&](float t) { mTargetMaterial->SetColor(property, Lerp(fromColor, toColor, t)); });
}

Routine GameGetPropEffectController::AutoChangeColor() {
    size_t stretch = 0;
    TakeStretch(stretch);
    const std::string property = GetColorPropertyNameId();
    for (float t = 0, direction = 1; ColorAutoChange && !property.empty();) {
        const float step = Time::Delta() / ColorChangeDuration;
        // Loop advances t inside this condition and, past 1, restarts at 0 with the next stretch.
        // PingPong turns round at 0 and 1 and stays on the first stretch. Other modes leave t as
        // it is, so the colour holds.
        if (changeWrapMode == WrapMode::Loop && (t += step) > 1) {
            t = 0;
            TakeStretch(++stretch);
        } else if (changeWrapMode == WrapMode::PingPong) {
            t += step * direction;
            direction = t >= 1 ? -1 : t <= 0 ? 1 : direction;
        }
        mTargetMaterial->SetColor(property, Lerp(fromColor, toColor, t));
        co_await EndOfFrame();
    }
}

// With no stretches listed, the duration and colours set from outside stay in force. With 3
// durations, index 3 wraps to stretch 0, and mColor needs 4 entries, since at() throws beyond its
// end.
void GameGetPropEffectController::TakeStretch(size_t index) {
    if (mColorDuration.empty()) return;
    index %= mColorDuration.size();
    ColorChangeDuration = mColorDuration[index];
    fromColor = mColor.at(index);
    toColor = mColor.at(index + 1);
}

}  // namespace lark
