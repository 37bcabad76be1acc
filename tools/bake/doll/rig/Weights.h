// Skin weights. They depend only on where a vertex lies in the bind pose, so clothes move with the body beneath them.
#pragma once

#include "bake/doll/rig/Skeleton.h"

namespace lark::bake {

struct Weights {
    std::array<int, 4> bones{Bone::Head, 0, 0, 0};
    std::array<float, 4> shares{1, 0, 0, 0};
};

Weights Rigid(int bone);

// From a to b as t goes from 0 to 1. The four heaviest bones are kept.
Weights Blend(const Weights& a, const Weights& b, float t);
Weights Blend(int a, int b, float t);

// Across a joint that has a half-angle bone.
Weights AcrossJoint(int a, int mid, int b, float t);

Weights UpperBodyWeights(Vec3 p);  // torso, neck, arms and fingers
Weights LegWeights(Vec3 p);        // the leg on the side of p, fading into the pelvis
Weights BodyWeights(Vec3 p);       // whichever of the two applies at that height
Weights SkirtWeights(Vec3 p);      // anything that hangs free from the waist
Weights HairWeights(Vec3 p);       // rigid on the skull, swinging where it hangs
Weights WingWeights(Vec3 p);

}  // namespace lark::bake
