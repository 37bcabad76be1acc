#include "bake/motion/LooseParts.h"

#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <set>

#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/figure/Measurements.h"
#include "bake/doll/hair/Hairstyles.h"
#include "bake/doll/rig/Weights.h"

namespace lark::bake {
namespace {

Quat RotationOf(const Mat4& matrix) { return glm::quat_cast(glm::mat3(matrix)); }
float Degrees(float across, float along) { return glm::degrees(std::atan2(across, along)); }
float SoftLimit(float value, float limit) { return limit * std::tanh(value / limit); }
// Unchanged up to `most - give`, and beyond that easing ever more slowly towards `most`, so that what it limits
// comes to rest there rather than stopping short.
float EaseBelow(float value, float most, float give) {
    const float free = most - give;
    return value < free ? value : free + SoftLimit(value - free, give);
}

// Where a point of the bind pose is while it rides on the bone.
Vec3 Carried(const BoneMatrices& bones, int bone, Vec3 point) { return bones[bone] * Vec4(point - Pivot(bone), 1); }

// One frame of the body, as the loose parts feel it.
struct Moment {
    const BoneMatrices &bones, &before;
    float seconds;  // since the frame before
    float unsettled;

    Vec3 Within(int bone, Vec3 direction) const { return inverse(RotationOf(bones[bone])) * direction; }
};

// How far a weight has swung from where it would hang, and a second one that follows it as a tip follows its root.
using Swing = std::array<Vec3, 2>;

// A weight on a spring from a point that rides on a bone. Inertia and the air hold it back. It swings in the space
// of the bone `within`, so that a steady spin holds it steadily outwards.
class Bob {
public:
    Bob(int bone, Vec3 point, int within, float hertz)
        : mBone(bone), mWithin(within), mPoint(point), mNear{hertz, .36f}, mFar{hertz * 1.3f, .5f} {}

    Swing Advance(const Moment& now) {
        constexpr float kDrag = 2.5f, kHardestJolt = 14;
        const Vec3 speed = (Carried(now.bones, mBone, mPoint) - Carried(now.before, mBone, mPoint)) / now.seconds;
        const Vec3 jolt = clamp((speed - mSpeed) / now.seconds, -kHardestJolt, kHardestJolt);
        mSpeed = speed;
        mNear.Advance(Vec3(0), now.Within(mWithin, -jolt - kDrag * speed), now.seconds);
        mFar.Advance(mNear.value, Vec3(0), now.seconds);
        return {mNear.value * now.unsettled, mFar.value * now.unsettled};
    }

private:
    int mBone, mWithin;
    Vec3 mPoint;
    Vec3 mSpeed{0};
    Spring<Vec3> mNear, mFar;
};

// A point of hair and the weights that carry it.
struct HairPoint {
    Vec3 place;  // in the bind pose
    Weights weights;
};

// Where any hairstyle hangs below her chin on that side and is carried by those bones, a point every few millimetres.
std::array<std::vector<HairPoint>, 2> HairBelowChinOn(std::initializer_list<Bone::Id> carriers) {
    constexpr float kBelowChin = kEyeHeight + kChinY * kFaceUnit, kGrid = 1 / .006f;
    std::array<std::vector<HairPoint>, 2> points;
    std::set<std::array<int, 3>> taken;
    for (HairPart back : EveryHairBack())
        for (const ShapeVertex& vertex : back().Moved(kFaceToDoll).vertices) {
            const Vec3 p = vertex.position;
            const glm::ivec3 cell = round(p * kGrid);
            if (p.y > kBelowChin || !taken.insert({cell.x, cell.y, cell.z}).second) continue;
            const Weights weights = HairWeights(p);
            float carried = 0;
            for (int i = 0; i < 4; ++i)
                for (Bone::Id bone : carriers)
                    if (weights.bones[i] == Sided(bone, SideOf(p.x))) carried += weights.shares[i];
            if (carried > .25f) points[SideIndex(SideOf(p.x))].push_back({p, weights});
        }
    return points;
}

// Any hairstyle's hair that swings on the side lock, and that which lies on her chest.
const std::vector<HairPoint>& HangingBeside(float side) {
    static const auto both = HairBelowChinOn({Bone::HairSide, Bone::HairSideTip});
    return both[SideIndex(side)];
}
const std::vector<HairPoint>& LyingOnChest(float side) {
    static const auto both = HairBelowChinOn({Bone::Braid});
    return both[SideIndex(side)];
}

// An upper arm or a forearm, with room about it for the hair's own thickness between the points that stand for it.
struct Limb {
    Vec3 from, to;
    float radius;

    // How far the point is inside, and the way out.
    std::pair<float, Vec3> Inside(Vec3 point) const {
        const Vec3 along = to - from;
        const Vec3 nearest = from + Clamp01(dot(point - from, along) / dot(along, along)) * along;
        const float apart = distance(point, nearest);
        return {radius - apart, apart > 1e-6f ? (point - nearest) / apart : kUp};
    }
};

// Both her arms, from the share of the upper arm given on to the wrist.
std::vector<Limb> ArmsOf(const Moment& now, float fromAlongUpperArm, float room) {
    std::vector<Limb> limbs;
    for (float side : kSides) {
        const Vec3 shoulder = now.bones[Sided(Bone::UpperArm, side)][3],
                   elbow = now.bones[Sided(Bone::Forearm, side)][3], wrist = now.bones[Sided(Bone::Hand, side)][3];
        limbs.push_back({mix(shoulder, elbow, fromAlongUpperArm), elbow, .0125f + room});
        limbs.push_back({elbow, wrist, .0095f + room});
    }
    return limbs;
}

// The turn about `pivot`, as an axis scaled by its angle, that best carries hair out of the limbs it lies in: a least
// squares step over every point inside one, each weighted by its share on the bones that `turns` names. `push` gives
// the way out of a limb for a point `depth` inside it whose nearest way out is `out`. None when no point is inside.
template <class Turns, class Push>
std::optional<Vec3> TurnOutOfLimbs(const std::vector<HairPoint>& hair, const BoneMatrices& bones,
                                   const std::vector<Limb>& limbs, Vec3 pivot, Turns turns, Push push) {
    Vec3 turn(0);
    float lever = 0;
    for (const HairPoint& point : hair) {
        Vec3 at(0);
        float share = 0;
        for (int i = 0; i < 4; ++i) {
            const int bone = point.weights.bones[i];
            at += point.weights.shares[i] * Carried(bones, bone, point.place);
            if (turns(bone)) share += point.weights.shares[i];
        }
        for (const Limb& limb : limbs) {
            const auto [depth, out] = limb.Inside(at);
            if (depth <= 0) continue;
            turn += share * cross(at - pivot, push(limb, depth, out));
            lever += share * share * dot(at - pivot, at - pivot);
        }
    }
    if (lever == 0) return std::nullopt;
    return turn / lever;
}

// Hair hangs by the chest's measure, whichever way the head is held, and does not swing into her. A lock beside her
// head swings back only a little, and its lower half leans forward and out as far as her turned or tilted head
// carries its tie back, so that it stays clear of wings that stand off her back: they swallowed the bunches. A lock
// at her side makes way for the arm on that side as it rises past her head, so that the arm goes by in front of it or
// behind it: its upper half swings out and away, back as far as before the wings came, for the wings stand far off
// her back up there; its lower half hangs on as the wings want it, bending the lock at its middle.
class Lock {
public:
    Lock(int root, int tip, Vec3 outward, float hertz, float side = 0)
        : mRoot(root), mTip(tip), mSide(side), mOutward(outward), mBob(Bone::Head, Pivot(tip), Bone::Chest, hertz) {}

    void Advance(const Moment& now, LocalPose& pose) {
        const Swing swing = mBob.Advance(now);
        const Vec3 down = now.Within(Bone::Chest, -kUp);
        const Vec3 chestDown = now.Within(Bone::Head, RotationOf(now.bones[Bone::Chest]) * -kUp);
        const Vec3 tie = Vec3(inverse(now.bones[Bone::Chest]) * Vec4(Carried(now.bones, Bone::Head, Pivot(mRoot)), 1));
        const float carriedBack = std::max(Pivot(mRoot).z - tie.z - Pivot(Bone::Chest).z, 0.f);
        const Vec3 ahead = (kForward + mOutward) * (kLeanPerMetreBack * carriedBack * (1 - abs(mOutward.z)));
        const Vec3 aside = MakingWay(now);
        const Quat root = Hanging(swing[0] * 6.f + aside, down, kSwayBack * (1 + length(aside))),
                   tip = Hanging(swing[1] * 11.f + ahead, down, kSwayBack);
        pose[mRoot].rotation = Slerp(kNoRotation, Quat(-kUp, normalize(chestDown)), .8f) * root;
        pose[mTip].rotation = inverse(root) * tip;
        if (mSide != 0) MakeRoomForArms(now, pose);
    }

private:
    // In the head's frame: out and away from a hand that has risen above the shoulder, ahead or behind her.
    Vec3 MakingWay(const Moment& now) const {
        if (mSide == 0) return Vec3(0);
        const Mat4 toChest = inverse(now.bones[Bone::Chest]);
        const Vec3 shoulder = toChest * now.bones[Sided(Bone::UpperArm, mSide)][3];
        const Vec3 wrist = toChest * now.bones[Sided(Bone::Hand, mSide)][3];
        const float risen = smoothstep(-.01f, .08f, wrist.y - shoulder.y);
        const float away = wrist.z > shoulder.z - .01f ? -1.f : 1.f;
        return now.Within(Bone::Head, RotationOf(now.bones[Bone::Chest]) * Vec3(0, 0, .9f * away)) * risen +
               mOutward * .35f * risen;
    }

    // The lock turns at its root just as far as it takes to keep every hairstyle out of her arms: it lies on an arm
    // that comes up under it, and swings aside from one that passes behind it or in front of it, as a hand on her hip
    // pushes back an elbow. It starts from where it was pushed the frame before, less a little, so that it stays on
    // the side of an arm that it was pushed to and sinks back in its own time.
    void MakeRoomForArms(const Moment& now, LocalPose& pose) {
        constexpr float kRoom = .004f, kSinking = 3;  // the hair's thickness between its points; per second
        const std::vector<HairPoint>& hair = HangingBeside(mSide);
        // Hair may lie on her shoulder, which carries it: only the arm beyond it pushes.
        const std::vector<Limb> limbs = ArmsOf(now, .5f, kRoom);
        const Quat base = pose[mRoot].rotation, toHead = inverse(RotationOf(now.bones[Bone::Head]));
        // As a clip ends it forgets where it was pushed, and keeps only what the pose it ends on needs.
        Quat given = Slerp(kNoRotation, Slerp(mGiven, kNoRotation, Clamp01(kSinking * now.seconds)), now.unsettled);
        for (int pass = 0; pass < 4; ++pass) {
            BoneMatrices bones = now.bones;
            bones[mRoot] = bones[Bone::Head] * Shift(pose[mRoot].position) * glm::mat4_cast(given * base);
            bones[mTip] = bones[mRoot] * Shift(pose[mTip].position) * glm::mat4_cast(pose[mTip].rotation);
            const auto step = TurnOutOfLimbs(
                hair, bones, limbs, bones[mRoot][3], [&](int bone) { return bone == mRoot || bone == mTip; },
                [](const Limb&, float depth, Vec3 out) { return out * depth; });
            if (!step) break;
            given = AngleAxis(glm::degrees(length(*step)), toHead * normalize(*step)) * given;
        }
        mGiven = given;
        pose[mRoot].rotation = given * base;
    }

    Quat Hanging(Vec3 offset, Vec3 down, float swayBack) const {
        const Vec3 along = cross(mOutward, kUp), lean = offset + down * .5f;
        const float out = dot(lean, mOutward) + offset.y * .6f, sway = dot(lean, along);
        const bool back = sway * dot(along, kForward) < 0;
        const Vec3 aside =
            mOutward * SoftLimit(out, out > 0 ? .8f : .06f) + along * SoftLimit(sway, back ? swayBack : .4f);
        return {-kUp, normalize(aside - kUp)};
    }

    static constexpr float kLeanPerMetreBack = 24, kSwayBack = .2f;
    int mRoot, mTip;
    float mSide;    // 0 for a lock at her back
    Vec3 mOutward;  // away from her
    Bob mBob;
    Quat mGiven = kNoRotation;  // how far it turned last to make room for her arms
};

// Braids that lie on her chest ride on it, and make way for her arms: they swing in, away from an arm that comes
// forward under them, and lift from her chest onto an arm that passes in front of them, for there is no room behind
// it. They turn from the top of her shoulder just as far as it takes, start from where they were pushed the frame
// before, less a little, and sink back onto her chest in their own time.
class ChestLock {
public:
    explicit ChestLock(float side) : mBone(Sided(Bone::Braid, side)), mSide(side) {}

    void Advance(const Moment& now, LocalPose& pose) {
        constexpr float kRoom = .006f, kSinking = 3, kLift = .4f, kMost = 1.2f;  // per second; radians
        const std::vector<HairPoint>& hair = LyingOnChest(mSide);
        const std::vector<Limb> limbs = ArmsOf(now, 0, kRoom);
        const Quat chest = RotationOf(now.bones[Bone::Chest]);
        const Vec3 forward = chest * kForward;
        Quat given = Slerp(kNoRotation, Slerp(mGiven, kNoRotation, Clamp01(kSinking * now.seconds)), now.unsettled);
        for (int pass = 0; pass < 6; ++pass) {
            BoneMatrices bones = now.bones;
            bones[mBone] = bones[Bone::Chest] * Shift(pose[mBone].position) * glm::mat4_cast(given);
            // Out in front of the arm, if the way out is into her.
            const auto step = TurnOutOfLimbs(
                hair, bones, limbs, bones[mBone][3], [&](int bone) { return bone == mBone; },
                [&](const Limb& limb, float depth, Vec3 out) {
                    const float behind = std::min(dot(out, forward), 0.f) * (limb.radius - depth);
                    Vec3 push = (out - 2 * std::min(dot(out, forward), 0.f) * forward) * depth - 2 * behind * forward;
                    return push + forward * (kLift * length(push));
                });
            if (!step) break;
            given = AngleAxis(glm::degrees(length(*step)), inverse(chest) * normalize(*step)) * given;
        }
        if (glm::angle(given) > kMost) given = Slerp(kNoRotation, given, kMost / glm::angle(given));
        mGiven = given;
        pose[mBone].rotation = given;
    }

private:
    int mBone;
    float mSide;
    Quat mGiven = kNoRotation;
};

// Cloth that gives way at once to what pushes it, and sinks back in its own time.
class Drape {
public:
    float Advance(float pushed, const Moment& now) {
        mAngle.Advance(pushed, 0, now.seconds);
        if (mAngle.value < pushed) mAngle.value = pushed, mAngle.speed = 0;
        return mix(pushed, mAngle.value, now.unsettled);
    }

private:
    Spring<float> mAngle{2.2f, 1, -90};  // from the inside, so that the first push sets it
};

class SkirtPanel {
public:
    explicit SkirtPanel(int panel)
        : mPanel(panel),
          mOutward(SkirtOutward(panel)),
          mBob(Bone::Pelvis, mOutward * .13f + kUp * .3f, Bone::Pelvis, 1.7f) {}

    void Advance(const Moment& now, LocalPose& pose) {
        const Swing swing = mBob.Advance(now);
        const float waist = Pivot(SkirtBone(0, 0)).y, fold = Pivot(SkirtBone(0, 1)).y;
        const float offFloor = FlareOffFloor(now);

        // Shorter than the way from waist to knee: a bent knee rises, and may come up between two panels. A knee that a
        // kick lifts higher still lifts the panel by a shorter lever, so that the thigh stays under it.
        constexpr float kKneeLever = .145f;
        const auto [kneeOut, kneeHeight] = KneeReach(now);
        const float kneeOver = Overreach(Bone::Shin, now), kneeDepth = std::max(waist - kneeHeight, .03f);
        const float kneed = std::max(Degrees(kneeOver, kKneeLever),
                                     glm::degrees(std::asin(std::clamp(kneeOver / kneeDepth, -1.f, 1.f))));
        const float swung = std::max(Flare(swing[0], now), offFloor);
        const float upper = std::max(swung, mUpper.Advance(kneed, now));
        // Below a raised knee the cloth hangs down again, as it drapes over it, unless the knee or a foot is down
        // there.
        const float below = Overreach(Bone::Foot, now) - (waist - fold) * sin(radians(upper));
        const float kicked = glm::degrees(std::asin(std::clamp(below / (fold - kAnkle.y), -1.f, 1.f)));
        const float kneeBelow = kneeOut - (waist - fold) * sin(radians(upper));
        const float kneedBelow =
            kneeHeight < fold ? glm::degrees(std::asin(std::clamp(kneeBelow / (fold - kneeHeight + .06f), -1.f, 1.f)))
                              : -90;
        const float lower = std::max({mix(Flare(swing[1], now), mix(swung, upper, .4f), .7f),
                                      mLower.Advance(std::max(kicked, kneedBelow), now), offFloor});

        // However a knee or a swing lifts it, cloth that faces ahead or aside never rises so far that the inside of
        // the skirt, or what she wears beneath it, shows from ahead.
        const float seen = smoothstep(-.75f, -.25f, mOutward.z);
        const float shownUpper = EaseBelow(upper, mix(90.f, kMostUpper, seen), kGive),
                    shownLower = EaseBelow(lower, mix(90.f, kMostLower, seen), kGive);

        const Vec3 hinge = cross(mOutward, kUp);
        const auto trail = [&](int level) { return AngleAxis(SoftLimit(-200 * dot(swing[level], hinge), 9), kUp); };
        pose[SkirtBone(mPanel, 0)].rotation = trail(0) * AngleAxis(shownUpper, hinge);
        pose[SkirtBone(mPanel, 1)].rotation = AngleAxis(shownLower - shownUpper, hinge);
    }

private:
    float Flare(Vec3 offset, const Moment& now) const {
        const float swung = Degrees(dot(offset, mOutward) + offset.y * .7f, .2f);
        const float hang = .7f * Degrees(dot(now.Within(Bone::Pelvis, -kUp), mOutward), 1);
        return hang + SoftLimit(swung, swung > 0 ? 26 : 5);
    }

    // How far that joint of either leg would stand out of the narrowest skirt here.
    float Overreach(Bone::Id joint, const Moment& now) const {
        constexpr float kSlack = .005f;
        const Mat4 toPelvis = inverse(now.bones[Bone::Pelvis]);
        const auto reach = [&](float side) {
            const Vec3 place = toPelvis * now.bones[Sided(joint, side)][3];
            // A raised foot meets the skirt nearer to its fold, where the same angle makes less room, and heel first.
            const float raised = joint == Bone::Foot ? Clamp01((place.y + kPelvisHeight - kAnkle.y) / .08f) : 0;
            return dot(place, mOutward) * (1 + .25f * raised) + .028f * raised;
        };
        return std::max(reach(1), reach(-1)) - abs(mOutward.x) * kHip.x - kSlack;
    }

    // How far the knee that stands out most here does so, and how high it is, as measured in the bind pose.
    std::pair<float, float> KneeReach(const Moment& now) const {
        constexpr float kKneeRadius = .016f;
        const Mat4 toPelvis = inverse(now.bones[Bone::Pelvis]);
        std::pair<float, float> most{-1, 0};
        for (float side : kSides) {
            const Vec3 knee = toPelvis * now.bones[Sided(Bone::Shin, side)][3];
            const float out = dot(knee, mOutward) - abs(mOutward.x) * kHip.x + kKneeRadius;
            if (out > most.first) most = {out, knee.y + kPelvisHeight};
        }
        return most;
    }

    // A floor-length hem spreads rather than sinks when she dips or leans.
    float FlareOffFloor(const Moment& now) const {
        constexpr float kRisePerDegree = .0032f;
        return -Carried(now.bones, Bone::Pelvis, mOutward * .16f + kUp * .012f).y / kRisePerDegree;
    }

    static constexpr float kMostUpper = 38, kMostLower = 56, kGive = 6;  // degrees from hanging straight down
    int mPanel;
    Vec3 mOutward;
    Bob mBob;
    Drape mUpper, mLower;
};

}  // namespace

void SwingLooseParts(const Frames& frames, std::span<const Controls> controls, std::span<LocalPose> poses) {
    std::vector<Lock> locks{{Bone::HairBack, Bone::HairBackTip, -kForward, 1.7f}};
    for (float side : kSides)
        locks.emplace_back(Sided(Bone::HairSide, side), Sided(Bone::HairSideTip, side), kRight * side, 2 + .08f * side,
                           side);
    std::vector<ChestLock> onChest{ChestLock(1), ChestLock(-1)};
    std::vector<SkirtPanel> skirt;
    for (int panel = 0; panel < kSkirtPanels; ++panel) skirt.emplace_back(panel);
    Bob wings(Bone::Chest, {0, .48f, -.08f}, Bone::Chest, 2.6f),
        tail(Bone::Pelvis, {0, .34f, -.09f}, Bone::Pelvis, 2.2f);

    BoneMatrices before = ToDollSpace(poses[0]);
    for (int frame = 0; frame < frames.count; ++frame) {
        LocalPose& pose = poses[frame];
        const BoneMatrices bones = ToDollSpace(pose);
        const Moment now{bones, before, frames.Step(), frames.Unsettled(frame)};
        for (Lock& lock : locks) lock.Advance(now, pose);
        for (ChestLock& lock : onChest) lock.Advance(now, pose);
        for (SkirtPanel& panel : skirt) panel.Advance(now, pose);

        const float flutter = controls[frame][Control::Flutter] * frames.Wave(frame, .92f);
        const Vec3 wingLag = wings.Advance(now)[0], tailLag = tail.Advance(now)[0];
        for (float side : kSides) {
            const float fold = flutter + SoftLimit(-400 * (wingLag.z + wingLag.y + side * wingLag.x), 12);
            pose[Sided(Bone::Wing, side)].rotation = AngleAxis(side * (8 + fold), kUp);
        }
        const float wag = flutter - SoftLimit(700 * tailLag.x, 25);
        pose[Bone::Tail].rotation = FromEuler({SoftLimit(500 * tailLag.y, 18), wag, 0});
        before = bones;
    }
}

}  // namespace lark::bake
