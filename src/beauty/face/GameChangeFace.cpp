/*
 * Applies a slider's new value to the character: row 0 colours the hair, row 1 the skin, and rows
 * 2 to 10 each drive a pair of morph channels. The colours are sampled from the slider's own
 * sprite, and the worn renderers are looked up anew on each change.
 */
#include "beauty/face/GameChangeFace.h"

#include "beauty/face/FaceChannels.h"
#include "core/GameData.h"
#include "dress/widgets/GameDressColorController.h"

namespace lark {
namespace {

// A slider that stands here has not been chosen, and changes nothing.
constexpr float kMiddle = .5f;

void TintKnob(const char* tag, Color color) {
    if (const Handle<SceneObject> knob = FindWithTag(tag)) knob->Get<SpriteWidget>()->color = color;
}

}  // namespace

void GameChangeFace::ValueChange(Slider& slider) {
    GameData::SharedData().mUisliderValue.at(index) = slider.Value();
    // The raw value is stored but a clamped one is applied, so a slider at 1 still samples inside
    // the palette and morphs by 90 percent, not 100.
    const float value = std::clamp(slider.Value(), .05f, .95f);
    if (index == kHairRow) ChangeHair(value);
    if (index == kSkinRow) ChangeSkin(value);
    if (IsShapeRow(index)) MegaManager(value, LeftChannelOf(index));
}

void GameChangeFace::ChangeHair(float value) const {
    if (WornFace::WearsSuit()) return;
    const Color color = PaletteAt(value);
    TintKnob(kHairKnobTag, color);
    const auto hair = FindCurDressedStyleMeshRenderer("hair");
    if (!hair || value == kMiddle) return;
    const MaterialRef material = hair->OwnMaterial();
    material->SetColor("_Graycolor", color.WithAlpha(material->MainColor().a));
}

void GameChangeFace::ChangeSkin(float value) const {
    const WornFace worn;
    if (value != kMiddle) worn.SetSkinColor(PaletteAt(value));
    if (!worn.face) return;
    // Read back from the face, so that a slider in the middle reports the skin she already has.
    const Color color = worn.face->SharedMaterial()->MainColor();
    TintKnob(kSkinKnobTag, color);
    GameData::SharedData().SetCurrentPlayerSkinColor(color);
}

void GameChangeFace::MegaManager(float value, int leftChannel) {
    if (value == kMiddle) return;
    const WornFace worn;
    // A value of .7 gives 40: the left channel gets 0 and the right one 40. A value of .3 gives
    // -40 and the reverse, so one half of the pair is always cleared.
    const float percent = (value * 100 - 50) * 2;
    worn.SetMorph(leftChannel, std::max(-percent, 0.f));
    worn.SetMorph(leftChannel + 1, std::max(percent, 0.f));
}

Color GameChangeFace::PaletteAt(float value) const {
    return SamplePalette(*Object().Get<SpriteWidget>(), {value, .5f});
}

}  // namespace lark
