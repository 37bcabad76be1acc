// A pose of the doll in an animator's terms, and its solution into bone transforms.
#pragma once

#include "bake/doll/rig/Skeleton.h"

namespace lark::bake {

// Limbs are posed by direction, with x pointing away from the body, so a pose mirrors for free. Angles are in degrees.
struct ArmPose {
    Vec3 upper{.5f, -1, 0}, fore{.75f, -1, .15f}, hand{1, -.6f, .1f};  // in the chest's space
    float twist = 0;                                                   // negative turns the palm forwards
    float curl = 0;                                                    // of the fingers
};

struct LegPose {
    Vec3 thigh{0, -1, 0}, shin{0, -1, 0};  // in the pelvis's space
    float turnOut = 10;
    float point = 0;  // of the toes, downwards
};

struct FacePose {
    float blink[2]{};     // 1 is shut
    float gaze = 0;       // -1 to 1, towards +x
    float browRaise = 0;  // -1 to 1
    float browTilt = 0;   // -1 cross, 1 worried
    float smile = 0;      // -1 pouts, 1 beams
    float mouthOpen = 0;  // 0 to 1
};

// Arrays of two are indexed by SideIndex. Rotations are Euler angles: x nods forwards, y turns to her right, z leans
// to her left.
struct DollPose {
    Vec3 position, turn;  // of the root, which the shadow follows
    Vec3 offset;          // of the pelvis from where it rests
    Vec3 pelvis, spine, chest, neck, head;
    ArmPose arm[2]{ArmPose(), ArmPose()};
    LegPose leg[2]{LegPose(), LegPose()};
    FacePose face;

    float skirtFlare[2][kSkirtPanels]{};  // by level and panel: how far it swings outwards
    float skirtTwist[2]{};                // by level: how far it trails about the vertical
    Vec3 hairBack[2], hairSide[2][2];     // root and tip; the sides by side first, and not mirrored
    float wingFold = 0;                   // backwards
    Vec3 tail;
};

struct BoneTransform {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
};

using LocalPose = std::array<BoneTransform, Bone::kCount>;  // each bone in its parent's space
using BoneMatrices = std::array<Mat4, Bone::kCount>;

LocalPose BindPose();
LocalPose Solve(const DollPose& pose);

// From each bone's space to the doll's.
BoneMatrices ToDollSpace(const LocalPose& pose);

// From the bind pose to this one: what a vertex bound to each bone is multiplied by.
BoneMatrices SkinningMatrices(const LocalPose& pose);

}  // namespace lark::bake
