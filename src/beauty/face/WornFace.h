// The renderers that make up the current character's looks at this moment. Any of them may be missing. Make one when
// it is needed: another face brings other hair and other eyes.
#pragma once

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
    // For eyes or lashes that have just been put on.
    void FitEyesToFace() const;

    Handle<SkinnedMeshRenderer> hair, face, body, eyelash, eyecolor;
};

}  // namespace lark
