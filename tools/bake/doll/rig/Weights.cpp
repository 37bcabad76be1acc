/*
 * Decides which bones pull a vertex, from its bind-pose position alone. The functions for body
 * parts pick a region by height and distance from the middle, then ramp between neighbouring bones
 * with smoothstep. Their ramps are built from Blend, which merges two sets of weights and cuts the
 * result back to four bones. The skirt borrows the upper body's weights at the waist, so the two
 * move together there.
 */
#include "bake/doll/rig/Weights.h"

#include <numeric>
#include <utility>

namespace lark::bake {

// The three spare slots name bone 0 with a share of 0, which adds nothing in Blend.
Weights Rigid(int bone) { return {{bone, 0, 0, 0}, {1, 0, 0, 0}}; }

// Shares are summed by bone first, so a bone found in both a and b takes one slot, not two. t must
// lie within 0 to 1, or shares could turn negative.
Weights Blend(const Weights& a, const Weights& b, float t) {
    std::array<float, Bone::kCount> shares{};
    for (int i = 0; i < 4; ++i) {
        shares[a.bones[i]] += a.shares[i] * (1 - t);
        shares[b.bones[i]] += b.shares[i] * t;
    }
    Weights kept;
    for (int i = 0; i < 4; ++i) {
        // Zeroing the heaviest share lets the next round find the runner-up. Once nothing is left,
        // the search stops at bone 0 with a share of 0.
        const auto heaviest = std::ranges::max_element(shares);
        kept.bones[i] = int(heaviest - shares.begin());
        kept.shares[i] = std::exchange(*heaviest, 0.f);
    }
    // Dropping bones beyond the fourth loses some weight, so the rest is scaled back to a sum of
    // 1.
    const float total = std::accumulate(kept.shares.begin(), kept.shares.end(), 0.f);
    for (float& share : kept.shares) share /= total;
    return kept;
}

Weights Blend(int a, int b, float t) { return Blend(Rigid(a), Rigid(b), t); }

// The shares come to (1-t)², 2t(1-t) and t²: halfway across, a quarter for a, half for mid and a
// quarter for b.
Weights AcrossJoint(int a, int mid, int b, float t) { return Blend(Blend(a, mid, t), Blend(mid, b, t), t); }

Weights UpperBodyWeights(Vec3 p) {
    const float x = abs(p.x);
    const auto own = [&](Bone::Id bone) { return Sided(bone, SideOf(p.x)); };
    if (p.y < .458f)
        return Blend(Blend(Bone::Pelvis, Bone::Spine, smoothstep(.385f, .425f, p.y)), Rigid(Bone::Chest),
                     smoothstep(.422f, .458f, p.y));
    // The limits at .18, .14 and .08 fall where the ramps on both sides have settled on the same
    // single bone, so no crease shows. At .14, for example, both sides give the forearm alone.
    // Keep that when moving a ramp.
    if (x > .18f) return Blend(own(Bone::Hand), own(Bone::Fingers), smoothstep(.183f, .2f, x));
    if (x > .14f) return Blend(own(Bone::Forearm), own(Bone::Hand), smoothstep(.154f, .176f, x));
    if (x > .08f)
        return AcrossJoint(own(Bone::UpperArm), own(Bone::ElbowMid), own(Bone::Forearm), smoothstep(.083f, .123f, x));
    if (p.y > .506f && x < .018f)
        return Blend(Blend(Bone::Chest, Bone::Neck, smoothstep(.506f, .518f, p.y)), Rigid(Bone::Head),
                     smoothstep(.518f, .54f, p.y));
    // A vertex counts as arm if it is high or far out. Low and close in, beneath the armpit, it
    // stays with the chest.
    const float onArm = std::max(smoothstep(.458f, .484f, p.y), smoothstep(.036f, .05f, x));
    return AcrossJoint(Bone::Chest, own(Bone::ShoulderMid), own(Bone::UpperArm), smoothstep(.018f, .056f, x) * onArm);
}

Weights LegWeights(Vec3 p) {
    const auto own = [&](Bone::Id bone) { return Sided(bone, SideOf(p.x)); };
    if (p.y > .26f) {
        // Along the middle seam neither leg may pull, or the two halves would part.
        const float seam = smoothstep(.318f, .328f, p.y) * (1 - smoothstep(0.f, .012f, abs(p.x)));
        return Blend(own(Bone::Thigh), Bone::Pelvis, std::max(smoothstep(.305f, .37f, p.y), seam));
    }
    if (p.y > .1f)
        return AcrossJoint(own(Bone::Shin), own(Bone::KneeMid), own(Bone::Thigh), smoothstep(.16f, .21f, p.y));
    return Blend(own(Bone::Foot), own(Bone::Shin), smoothstep(.024f, .05f, p.y));
}

// At .375 both functions give the pelvis alone, so they meet without a step.
Weights BodyWeights(Vec3 p) { return p.y < .375f ? LegWeights(p) : UpperBodyWeights(p); }

Weights SkirtWeights(Vec3 p) {
    // On her left the angle is negative, and SkirtBone wraps the panel round. With around at -.5,
    // the panel is -1 and between is .5, so panels 7 and 0 share the vertex equally.
    const float around = std::atan2(p.x, p.z) / kTurn * kSkirtPanels, between = around - std::floor(around);
    const int panel = int(std::floor(around));
    const auto level = [&](int i) { return Blend(SkirtBone(panel, i), SkirtBone(panel + 1, i), between); };
    const Weights hanging = Blend(level(0), level(1), 1 - smoothstep(.15f, .27f, p.y));
    // A tutu stands out rather than down, so distance from the waist counts, not height alone.
    const float loose = smoothstep(.012f, .07f, std::max(.405f - p.y, length(Vec2(p.x, p.z)) - .035f));
    // Setting x to 0 and capping y at .45 keeps the lookup in the torso's branch, so an arm or the
    // neck never pulls the skirt.
    return Blend(UpperBodyWeights({0, std::min(p.y, .45f), 0}), hanging, loose);
}

Weights HairWeights(Vec3 p) {
    const auto own = [&](Bone::Id bone) { return Sided(bone, SideOf(p.x)); };
    const Weights back = Blend(Bone::HairBack, Bone::HairBackTip, 1 - smoothstep(.46f, .52f, p.y));
    const Weights side = Blend(own(Bone::HairSide), own(Bone::HairSideTip), 1 - smoothstep(.49f, .55f, p.y));
    const float behind = smoothstep(-.35f, .35f, (-p.z - abs(p.x) * .7f) / .05f);
    const float offSkull = smoothstep(.06f, .085f, distance(p, Vec3(0, .572f, -.004f)));
    const float hanging = std::max(1 - smoothstep(.515f, .56f, p.y), offSkull * (1 - smoothstep(.57f, .61f, p.y)));
    // What lies on her shoulders stays there when she turns her head.
    const float resting = (1 - smoothstep(.48f, .54f, p.y)) * (1 - smoothstep(.05f, .075f, abs(p.x))) *
                          mix(.5f, .95f, smoothstep(-.02f, .01f, p.z));
    // What lies on her chest in front of her shoulders hangs from the braid's bone there, which makes way for her arms.
    const Weights chest = Blend(Bone::Chest, own(Bone::Braid), smoothstep(-.004f, .008f, p.z));
    // Up to seven bones can meet here, of which Blend keeps the four heaviest. Resting comes last
    // so that it overrides the swing of the hair.
    return Blend(Blend(Rigid(Bone::Head), Blend(side, back, behind), hanging), chest, resting);
}

Weights WingWeights(Vec3 p) {
    return Blend(Bone::Chest, Sided(Bone::Wing, SideOf(p.x)), smoothstep(.002f, .02f, abs(p.x)));
}

}  // namespace lark::bake
