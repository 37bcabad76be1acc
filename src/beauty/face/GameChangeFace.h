// Makes the heroine follow the slider on its object. A colour slider's own sprite is its palette.
#pragma once

#include "beauty/face/WornFace.h"
#include "engine/ui/Slider.h"

namespace lark {

class GameChangeFace : public Component {
public:
    static constexpr const char* kHairKnobTag = "HairSliderColor";
    static constexpr const char* kSkinKnobTag = "FaceSliderColor";

    int index = 0;  // its row

    void ValueChange(Slider& slider);
    // Sets a pair of the face's channels, which her eyes and lashes follow.
    static void MegaManager(float value, int leftChannel);
    static Handle<SkinnedMeshRenderer> FindCurDressedStyleMeshRenderer(std::string_view category) {
        return WornFace::Find(category);
    }

protected:
    // After the slider's own first frame, so that merely showing it changes nothing.
    void OnFirstFrame() override { Object().Get<Slider>()->onChange.Subscribe(this, &GameChangeFace::ValueChange); }

private:
    void ChangeHair(float value) const;
    void ChangeSkin(float value) const;
    Color PaletteAt(float value) const;
};

}  // namespace lark
