#include "bake/motion/LooseParts.h"

#include <glm/gtc/quaternion.hpp>

#include "bake/doll/figure/Measurements.h"

namespace lark::bake {
namespace {

Quat RotationOf(const Mat4& matrix) { return glm::quat_cast(glm::mat3(matrix)); }
float Degrees(float across, float along) { return glm::degrees(std::atan2(across, along)); }
float SoftLimit(float value, float limit) { return limit * std::tanh(value / limit); }

// Where a point of the bind pose is while it rides on the bone.
Vec3 Carried(const BoneMatrices& bones, int bone, Vec3 point) { return bones[bone] * Vec4(point - Pivot(bone), 1); }

// A weight on a spring from a point that rides on a bone. Inertia and the air hold it back, and a second weight
// follows the first, as the tip of a lock follows its middle.
class Bob {
public:
    Bob(int bone, Vec3 point, float hertz) : mBone(bone), mPoint(point), mNear{hertz, .33f}, mFar{hertz * 1.2f, .4f} {}

    void Advance(const BoneMatrices& before, const BoneMatrices& now, float seconds) {
        constexpr float kDrag = 2.5f, kHardestJolt = 14;
        const Vec3 speed = (Carried(now, mBone, mPoint) - Carried(before, mBone, mPoint)) / seconds;
        const Vec3 jolt = clamp((speed - mSpeed) / seconds, -kHardestJolt, kHardestJolt);
        mSpeed = speed;
        mNear.Advance(Vec3(0), -jolt - kDrag * speed, seconds);
        mFar.Advance(mNear.value, Vec3(0), seconds);
    }

    // How far the weight of that level is from where it would hang.
    Vec3 Offset(int level) const { return level == 0 ? mNear.value : mFar.value; }

private:
    int mBone;
    Vec3 mPoint;
    Vec3 mSpeed{0};
    Spring<Vec3> mNear, mFar;
};

struct Lock {
    int root, tip;
    Vec3 outward;  // away from her, the way in which it is free to swing
    Bob bob;
};

// What one frame's parts need to know.
struct Moment {
    const BoneMatrices& bones;
    float unsettled;

    Vec3 OffsetIn(int bone, const Bob& bob, int level) const {
        return inverse(RotationOf(bones[bone])) * bob.Offset(level) * unsettled;
    }
    Vec3 DownIn(int bone) const { return inverse(RotationOf(bones[bone])) * -kUp; }
};

// Hair hangs by the chest's measure, whichever way the head is held, and does not swing into her.
void SwingLock(const Lock& lock, const Moment& now, LocalPose& pose) {
    const Vec3 along = cross(lock.outward, kUp);
    const auto hanging = [&](int level, float reach) {
        const Vec3 offset = now.OffsetIn(Bone::Chest, lock.bob, level) * reach;
        const Vec3 lean = offset + now.DownIn(Bone::Chest) * .5f;
        const float out = dot(lean, lock.outward) + offset.y * .6f;
        const float free = out > 0 ? SoftLimit(out, .8f) : SoftLimit(out, .06f);
        return normalize(lock.outward * free + along * SoftLimit(dot(lean, along), .4f) - kUp);
    };
    const Quat chestToHead = inverse(RotationOf(now.bones[Bone::Head])) * RotationOf(now.bones[Bone::Chest]);
    const Quat upright = Slerp(kNoRotation, Quat(-kUp, chestToHead * -kUp), .8f);
    const Quat root(-kUp, hanging(0, 6)), tip(-kUp, hanging(1, 11));
    pose[lock.root].rotation = upright * root;
    pose[lock.tip].rotation = inverse(root) * tip;
}

// How much further towards `outward` the legs' joints reach than they do in the bind pose, in the pelvis's space.
float Reach(const BoneMatrices& bones, Bone::Id joint, Vec3 outward) {
    const Mat4 toPelvis = inverse(bones[Bone::Pelvis]);
    float reach = -1;
    for (float side : kSides) reach = std::max(reach, dot(Vec3(toPelvis * bones[Sided(joint, side)][3]), outward));
    return reach - abs(outward.x) * kHip.x;
}

// A floor-length hem spreads rather than sinks when she dips or leans.
float FlareOffFloor(const BoneMatrices& bones, Vec3 outward) {
    constexpr float kRisePerDegree = .0032f;
    return -Carried(bones, Bone::Pelvis, outward * .16f + kUp * .012f).y / kRisePerDegree;
}

void SwingSkirt(std::span<const Bob> bobs, const Moment& now, LocalPose& pose) {
    const float waist = Pivot(SkirtBone(0, 0)).y, fold = Pivot(SkirtBone(0, 1)).y;
    constexpr float kSlack = .005f;  // between her legs and the narrowest skirt
    float trail[2]{};
    for (int level : {0, 1})
        for (int panel = 0; panel < kSkirtPanels; ++panel)
            trail[level] += dot(now.OffsetIn(Bone::Pelvis, bobs[panel], level), cross(kUp, SkirtOutward(panel)));

    for (int panel = 0; panel < kSkirtPanels; ++panel) {
        const Vec3 outward = SkirtOutward(panel), hinge = cross(outward, kUp);
        const auto swing = [&](int level) {
            const Vec3 offset = now.OffsetIn(Bone::Pelvis, bobs[panel], level);
            const float degrees = Degrees(dot(offset, outward) + offset.y * .7f, .2f);
            const float hang = .7f * Degrees(dot(now.DownIn(Bone::Pelvis), outward), 1);
            return hang + SoftLimit(degrees, degrees > 0 ? 24 : 5);
        };
        const float pushed = Degrees(Reach(now.bones, Bone::Shin, outward) - kSlack, waist - kKnee.y - .02f);
        const float upper = std::max({swing(0), pushed, FlareOffFloor(now.bones, outward)});
        const float ankleBeyond = Reach(now.bones, Bone::Foot, outward) - kSlack - (waist - fold) * sin(radians(upper));
        const float kicked = glm::degrees(std::asin(std::clamp(ankleBeyond / (fold - kAnkle.y), -1.f, 1.f)));
        const float lower = std::max({mix(swing(1), upper, .4f), kicked, FlareOffFloor(now.bones, outward)});
        pose[SkirtBone(panel, 0)].rotation = AngleAxis(SoftLimit(trail[0] * 50, 9), kUp) * AngleAxis(upper, hinge);
        pose[SkirtBone(panel, 1)].rotation =
            AngleAxis(SoftLimit(trail[1] * 50, 9), kUp) * AngleAxis(lower - upper, hinge);
    }
}

}  // namespace

void SwingLooseParts(const Frames& frames, std::span<const Controls> controls, std::span<LocalPose> poses) {
    std::vector<Lock> locks{{Bone::HairBack, Bone::HairBackTip, -kForward, {Bone::Head, {0, .5f, -.06f}, 1.7f}}};
    for (float side : kSides)
        locks.push_back({Sided(Bone::HairSide, side),
                         Sided(Bone::HairSideTip, side),
                         kRight * side,
                         {Bone::Head, {.075f * side, .53f, -.008f}, 2 + .08f * side}});
    std::vector<Bob> skirt;
    for (int panel = 0; panel < kSkirtPanels; ++panel)
        skirt.emplace_back(Bone::Pelvis, SkirtOutward(panel) * .1f + kUp * .28f, 1.8f);
    Bob wings(Bone::Chest, {0, .48f, -.08f}, 2.6f), tail(Bone::Pelvis, {0, .34f, -.09f}, 2.2f);

    BoneMatrices before = ToDollSpace(poses[0]);
    for (int frame = 0; frame < frames.count; ++frame) {
        LocalPose& pose = poses[frame];
        const BoneMatrices bones = ToDollSpace(pose);
        const Moment now{bones, frames.Unsettled(frame)};
        for (Lock& lock : locks) lock.bob.Advance(before, bones, frames.Step());
        for (Bob& bob : skirt) bob.Advance(before, bones, frames.Step());
        for (Bob* bob : {&wings, &tail}) bob->Advance(before, bones, frames.Step());
        before = bones;

        for (const Lock& lock : locks) SwingLock(lock, now, pose);
        SwingSkirt(skirt, now, pose);
        const float flutter = controls[frame][Control::Flutter] * frames.Wave(frame, .92f);
        const Vec3 wingLag = now.OffsetIn(Bone::Chest, wings, 0), tailLag = now.OffsetIn(Bone::Pelvis, tail, 0);
        for (float side : kSides) {
            const float fold = flutter + SoftLimit(-400 * (wingLag.z + wingLag.y + side * wingLag.x), 12);
            pose[Sided(Bone::Wing, side)].rotation = AngleAxis(side * (8 + fold), kUp);
        }
        pose[Bone::Tail].rotation =
            FromEuler({SoftLimit(500 * tailLag.y, 18), flutter - SoftLimit(700 * tailLag.x, 25), 0});
    }
}

}  // namespace lark::bake
