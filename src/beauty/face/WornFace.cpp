/*
 * Looks up the renderers of what the character wears and writes skin colour and morphs to those
 * that exist. The constructor takes the handles once, so an instance made before a change of items
 * does not pick up the new ones. Face channels 2 to 5 are repeated on the eyes and lashes as 0 to
 * 3.
 */
#include "beauty/face/WornFace.h"

#include "beauty/face/FaceChannels.h"
#include "core/GameData.h"
#include "dress/controller/ZimoDressController.h"

namespace lark {

Handle<SkinnedMeshRenderer> WornFace::Find(std::string_view category) {
    return ZimoDressController::SharedController()->RendererOfCategory(category);
}

WornFace::WornFace()
    : hair(Find("hair")),
      face(Find("face")),
      body(Find("body")),
      eyelash(Find("eyelash")),
      eyecolor(Find("eyecolor")) {}

bool WornFace::WearsSuit() { return bool(Find(GameData::SharedData().GetCategoryName(GameDressSubCategory::Suit))); }

void WornFace::SetSkinColor(Color color) const {
    for (const auto& skin : {face, body}) {
        if (const MaterialRef material = skin ? skin->OwnMaterial() : nullptr)
            material->SetMainColor(color.WithAlpha(material->MainColor().a));
    }
}

void WornFace::SetMorph(int channel, float percent) const {
    if (face) face->SetMorphPercent(channel, percent);
    // Channel 4 becomes eye channel 2; channel 1 gives -1 and channel 6 gives 4, so those reach
    // the face alone.
    const int eyeChannel = channel - kFirstEyeChannel;
    for (const auto& part : {eyecolor, eyelash}) {
        if (part && eyeChannel >= 0 && eyeChannel < kEyeChannelCount) part->SetMorphPercent(eyeChannel, percent);
    }
}

WornFace::EyeShape WornFace::EyeShapeOfFace() const {
    EyeShape shape{};
    // Without a face the loop does not run and the shape is all zeros.
    for (int channel = 0; face && channel < kEyeChannelCount; ++channel)
        shape[channel] = face->MorphPercent(kFirstEyeChannel + channel);
    return shape;
}

void WornFace::SetEyeShape(const EyeShape& shape) const {
    for (const auto& part : {eyecolor, eyelash}) {
        for (int channel = 0; part && channel < kEyeChannelCount; ++channel)
            part->SetMorphPercent(channel, shape[channel]);
    }
}

}  // namespace lark
