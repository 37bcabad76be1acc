/*
 * Drives a strip of speed lines through its material. While running, each Update scrolls the
 * texture and moves the colour towards mCurShowColor; otherwise it draws the offset back to 0 and
 * the colour towards mSpeedLineHideColor. The fade keeps no progress of its own, but goes on from
 * the colour that the material has.
 */
#include "dance/venue/GameRaceSpeedLineController.h"

#include "dance/venue/GameRaceWindUvEffect.h"
#include "engine/render/Renderer.h"

namespace lark {
namespace {

constexpr float kFadeRate = 10;

}  // namespace

void GameRaceSpeedLineController::OnFirstFrame() {
    mCollectColorPropertyNames = {"_MainColor", "_TintColor"};
    mColorPropertyName = GetColorPropertyNameId();
    mCurShowColor = mStoredColrs.at(0);
}

void GameRaceSpeedLineController::Update() {
    Material& material = StripMaterial();
    if (mIsUvShouldChange) {
        ScrollTexture(material, mUvChangeSpeed);
        SetMaterialColor(Lerp(GetMaterialColor(), mCurShowColor, Time::Delta() * kFadeRate));
    } else {
        // Here the speed also sets the pace of the fade: at 60 frames a second and speed 1 the
        // colour closes a sixth of the gap each frame.
        const float step = Time::Delta() * mUvChangeSpeed;
        material.SetMainTextureOffset({Lerp(material.MainTextureOffset().x, 0, step), 0});
        SetMaterialColor(Lerp(GetMaterialColor(), mSpeedLineHideColor, step * kFadeRate));
    }
}

void GameRaceSpeedLineController::SetCurUseColor(int index) {
    mCurShowColor = mStoredColrs.at(index);
    SetMaterialColor(mSpeedLineHideColor);
}

void GameRaceSpeedLineController::SetMaterialColor(Color color) {
    if (!mColorPropertyName.empty()) StripMaterial().SetColor(mColorPropertyName, color);
}

Color GameRaceSpeedLineController::GetMaterialColor() const { return StripMaterial().GetColor(mColorPropertyName); }

std::string GameRaceSpeedLineController::GetColorPropertyNameId() const {
    std::string last;
    // With both properties present the later name wins, which is _TintColor.
    for (const std::string& name : mCollectColorPropertyNames) {
        if (StripMaterial().HasProperty(name)) last = name;
    }
    return last;
}

Material& GameRaceSpeedLineController::StripMaterial() const { return *Object().Get<Renderer>()->OwnMaterial(); }

}  // namespace lark
