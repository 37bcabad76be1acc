// The renderers that make up the current character's looks at this moment. Any of them may be missing. Make one when
// it is needed: another face brings other hair and other eyes.
#pragma once

#include <array>

#include "beauty/face/FaceChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace lark {

struct WornFace {
    WornFace();

    // Of the item worn in any category.
    static Handle<SkinnedMeshRenderer> Find(std::string_view category);
    static bool WearsSuit();

    // Each material keeps its alpha.
    void SetSkinColor(Color color) const;
    // One channel of the face, which the eyes and the lashes follow.
    void SetMorph(int channel, float percent) const;
    // The face's channels that the eyes and the lashes carry again, in their order.
    using EyeShape = std::array<float, kEyeChannelCount>;
    EyeShape EyeShapeOfFace() const;
    // For eyes or lashes that have just been put on; the face keeps its own.
    void SetEyeShape(const EyeShape& shape) const;

    Handle<SkinnedMeshRenderer> hair, face, body, eyelash, eyecolor;
};

}  // namespace lark
