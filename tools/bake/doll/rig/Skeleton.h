// The doll's bones. She is bound in a T-pose in which no bone is rotated, so a bone is just a name, a parent and a
// pivot.
#pragma once

#include <array>
#include <string>

#include "bake/doll/mesh/Curves.h"

namespace lark::bake {

constexpr int kSkirtPanels = 8;

// An index into the skeleton; parents come first. The names from Clavicle on are those of her right side, and
// `Sided(bone, side)` gives either. A "Mid" bone turns half as far as its joint, which keeps the joint round.
struct Bone {
    enum Id : int {
        Root,
        Pelvis,
        Spine,
        Chest,
        Neck,
        Head,
        Jaw,
        HairBack,
        HairBackTip,
        Tail,
        Clavicle,
        ShoulderMid,
        UpperArm,
        ElbowMid,
        Forearm,
        Hand,
        Fingers,
        FingerTip,
        Thigh,
        KneeMid,
        Shin,
        Foot,
        LidOut,
        LidIn,
        LidArch,
        Eye,
        Brow,
        MouthCorner,
        HairSide,
        HairSideTip,
        Wing,
        Braid,
        kPerSide = Braid + 1 - Clavicle,
        kFirstSkirt = Clavicle + 2 * kPerSide,
        kCount = kFirstSkirt + 2 * kSkirtPanels
    };
};

constexpr int Sided(Bone::Id bone, float side) {
    return bone >= Bone::Clavicle && side < 0 ? bone + Bone::kPerSide : bone;
}

// Panel 0 hangs at the front and the others follow towards her right. Level 0 swings from the waist, level 1 from
// above the knee.
constexpr int SkirtBone(int panel, int level) {
    return Bone::kFirstSkirt + level * kSkirtPanels + (panel % kSkirtPanels + kSkirtPanels) % kSkirtPanels;
}
Vec3 SkirtOutward(int panel);

struct BoneInfo {
    std::string name;
    int parent = -1;
    Vec3 pivot;  // in the doll's space
};

const std::array<BoneInfo, Bone::kCount>& Skeleton();

inline Vec3 Pivot(int bone) { return Skeleton()[bone].pivot; }

// A blink slides both lid bones down by kLidDrop, LidOut also forwards and LidIn backwards by kLidDepth. Mixing their
// weights lets every lid and lash vertex land exactly on the curved face. LidArch dips by kLidDrop halfway through and
// is back where it was once the lid is shut: it draws the flanks of the lid's edge ahead of its middle.
constexpr float kLidDrop = .04f;
constexpr float kLidDepth = .03f;

}  // namespace lark::bake
