/*
 * Lays out the skeleton as one table of names, parents and bind-pose pivots, indexed by bone.
 * Midline bones are entered once, the sided rows twice, once for each side, and the skirt's bones
 * are computed from their panel number. The table is built on the first call of Skeleton() and
 * shared from then on. The clip baker takes its track names from it, so renaming a bone renames
 * its tracks.
 */
#include "bake/doll/rig/Skeleton.h"

#include "bake/doll/figure/Measurements.h"

namespace lark::bake {
namespace {

struct BoneRow {
    Bone::Id id;
    const char* name;
    Bone::Id parent;
    Vec3 pivot;
};

// Rows are stored by their id, so their order here is free. A new midline or sided bone needs a
// row, or it keeps an empty name and the parent -1.
std::array<BoneInfo, Bone::kCount> BuildSkeleton() {
    // The three lid bones and the eye share this pivot.
    const Vec3 eye{.0177f, .5605f, .038f};
    const BoneRow middle[] = {
        {Bone::Pelvis, "Pelvis", Bone::Root, {0, kPelvisHeight, 0}},
        {Bone::Spine, "Spine", Bone::Pelvis, {0, .41f, 0}},
        {Bone::Chest, "Chest", Bone::Spine, {0, .445f, 0}},
        {Bone::Neck, "Neck", Bone::Chest, {0, .507f, -.004f}},
        {Bone::Head, "Head", Bone::Neck, {0, .529f, -.004f}},
        {Bone::Jaw, "Jaw", Bone::Head, {0, .535f, .036f}},
        {Bone::HairBack, "HairBack", Bone::Head, {0, .565f, -.045f}},
        {Bone::HairBackTip, "HairBackTip", Bone::HairBack, {0, .49f, -.055f}},
        {Bone::Tail, "Tail", Bone::Pelvis, {0, .365f, -.028f}},
    };
    const BoneRow sided[] = {
        {Bone::Clavicle, "Clavicle", Bone::Chest, {.005f, kShoulder.y, kShoulder.z}},
        {Bone::ShoulderMid, "ShoulderMid", Bone::Clavicle, kShoulder},
        {Bone::UpperArm, "UpperArm", Bone::Clavicle, kShoulder},
        {Bone::ElbowMid, "ElbowMid", Bone::UpperArm, kElbow},
        {Bone::Forearm, "Forearm", Bone::UpperArm, kElbow},
        {Bone::Hand, "Hand", Bone::Forearm, kWrist},
        {Bone::Fingers, "Fingers", Bone::Hand, kWrist + Vec3(.023f, 0, 0)},
        {Bone::FingerTip, "Finger4", Bone::Fingers, kWrist + Vec3(.038f, -.003f, 0)},
        {Bone::Thigh, "Thigh", Bone::Pelvis, kHip},
        {Bone::KneeMid, "KneeMid", Bone::Thigh, kKnee},
        {Bone::Shin, "Shin", Bone::Thigh, kKnee},
        {Bone::Foot, "Foot", Bone::Shin, kAnkle},
        {Bone::LidOut, "LidOut", Bone::Head, eye},
        {Bone::LidIn, "LidIn", Bone::Head, eye},
        {Bone::LidArch, "LidArch", Bone::Head, eye},
        {Bone::Eye, "Eye", Bone::Head, eye},
        {Bone::Brow, "Brow", Bone::Head, {.02f, .578f, .037f}},
        {Bone::MouthCorner, "MouthCorner", Bone::Head, {.009f, .5405f, .038f}},
        {Bone::HairSide, "HairSide", Bone::Head, {.055f, .585f, -.008f}},
        {Bone::HairSideTip, "HairSideTip", Bone::HairSide, {.065f, .525f, -.008f}},
        {Bone::Wing, "Wing", Bone::Chest, {.006f, .47f, -.026f}},
        // What lies on her chest hangs from the top of her shoulder, and lifts or swings aside for her arm.
        {Bone::Braid, "Braid", Bone::Chest, {.04f, .528f, -.015f}},
    };

    std::array<BoneInfo, Bone::kCount> bones;
    bones[Bone::Root] = {"doll", -1, Vec3(0)};
    for (const BoneRow& row : middle) bones[row.id] = {std::string("doll ") + row.name, row.parent, row.pivot};
    // Sided leaves ids before Clavicle alone, so the left Clavicle still hangs from the one Chest,
    // while the left UpperArm (12 + 22 = 34) hangs from the left Clavicle (10 + 22 = 32).
    for (float side : kSides) {
        const std::string prefix = side > 0 ? "doll R " : "doll L ";
        for (const BoneRow& row : sided)
            bones[Sided(row.id, side)] = {prefix + row.name, Sided(row.parent, side), Sided(row.pivot, side)};
    }
    for (int panel = 0; panel < kSkirtPanels; ++panel) {
        const std::string name = "doll Skirt" + std::to_string(panel);
        const Vec3 out = SkirtOutward(panel);
        bones[SkirtBone(panel, 0)] = {name, Bone::Pelvis, out * .03f + kUp * .39f};
        bones[SkirtBone(panel, 1)] = {name + "Tip", SkirtBone(panel, 0), out * .09f + kUp * .23f};
    }
    return bones;
}

}  // namespace

// Panel 0 gives (0, 0, 1) and panel 2, a quarter turn on, (1, 0, 0). Multiplying by kTurn first
// avoids an integer division of panel by kSkirtPanels, which would be 0 for panels 0 to 7.
Vec3 SkirtOutward(int panel) { return {sin(kTurn * panel / kSkirtPanels), 0, cos(kTurn * panel / kSkirtPanels)}; }

const std::array<BoneInfo, Bone::kCount>& Skeleton() {
    // A static local is initialised once even if several threads call this first.
    static const auto bones = BuildSkeleton();
    return bones;
}

}  // namespace lark::bake
