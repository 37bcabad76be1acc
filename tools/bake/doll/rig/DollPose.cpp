#include "bake/doll/rig/DollPose.h"

#include <glm/gtc/quaternion.hpp>

#include "bake/doll/figure/HeadForm.h"

namespace lark::bake {
namespace {

Quat Half(Quat q) { return Slerp(kNoRotation, q, .5f); }

// The least turn, in the parent's space, that points `rest` along `to`.
Quat Aim(Quat parent, Vec3 rest, Vec3 to) { return Quat(rest, inverse(parent) * normalize(to)); }

void SolveArm(const ArmPose& arm, float side, LocalPose& out) {
    const Vec3 along = kRight * side;
    const Quat shrug = AngleAxis(side * 13 * Clamp01(normalize(arm.upper).y), kForward);
    const Quat roll = AngleAxis(arm.twist / 2, kRight);
    const Quat upper = Aim(shrug, along, Sided(arm.upper, side));
    const Quat fore = Aim(shrug * upper, along, Sided(arm.fore, side)) * roll;
    out[Sided(Bone::Clavicle, side)].rotation = shrug;
    out[Sided(Bone::ShoulderMid, side)].rotation = Half(upper);
    out[Sided(Bone::UpperArm, side)].rotation = upper;
    out[Sided(Bone::ElbowMid, side)].rotation = Half(fore);
    out[Sided(Bone::Forearm, side)].rotation = fore;
    out[Sided(Bone::Hand, side)].rotation = Aim(shrug * upper * fore, along, Sided(arm.hand, side)) * roll;
    out[Sided(Bone::Fingers, side)].rotation = AngleAxis(-side * arm.curl, kForward);
}

void SolveLeg(const LegPose& leg, float side, LocalPose& out) {
    const Quat thigh = Quat(-kUp, normalize(Sided(leg.thigh, side))) * AngleAxis(leg.turnOut * side, kUp);
    const Quat shin = Aim(thigh, -kUp, Sided(leg.shin, side));
    out[Sided(Bone::Thigh, side)].rotation = thigh;
    out[Sided(Bone::KneeMid, side)].rotation = Half(shin);
    out[Sided(Bone::Shin, side)].rotation = shin;
    out[Sided(Bone::Foot, side)].rotation = AngleAxis(leg.point, kRight);
}

// The features slide along the face, by amounts in face units.
void SolveFace(const FacePose& face, LocalPose& out) {
    // Opened far enough that a song or a laugh reads from across the room, as a soft dark "o" rather than a slit.
    out[Bone::Jaw].position += face.mouthOpen * Vec3(0, -40, -10) * kFaceUnit;
    for (float side : kSides) {
        const float blink = face.blink[SideIndex(side)], outward = face.gaze * side;
        out[Sided(Bone::LidOut, side)].position += blink * Vec3(0, -kLidDrop, kLidDepth);
        out[Sided(Bone::LidIn, side)].position += blink * Vec3(0, -kLidDrop, -kLidDepth);
        out[Sided(Bone::LidArch, side)].position += Arch(Clamp01(blink)) * Vec3(0, -kLidDrop, 0);
        out[Sided(Bone::Eye, side)].position +=
            (1 - blink) * Vec3(11 * face.gaze, 0, outward * (outward > 0 ? -1.6f : -2.8f)) * kFaceUnit;
        // A brow tilts about its outer end, which stays where it is, so that cross and worried show in the inner
        // ends, drawn down and together or raised; tilted about its middle, the outer end rose as the inner one sank
        // and the brow read as an arch turned a little, not as a frown. Cross, the brows also come down.
        const float cross = std::max(-face.browTilt, 0.f);
        const Quat tilt = AngleAxis(-side * face.browTilt * (face.browTilt > 0 ? 26 : 16), kForward);
        const Vec3 outerEnd = Vec3(side * 64, 0, 0) * kFaceUnit;
        const float raise = face.browRaise * (face.browRaise > 0 ? 26 : 10);
        out[Sided(Bone::Brow, side)].position +=
            Vec3(-16 * side * cross, raise, 0) * kFaceUnit + outerEnd - tilt * outerEnd;
        out[Sided(Bone::Brow, side)].rotation = tilt;
        // Pouting, the corners sink more than they gather, so that the mouth turns down rather than puckers, and far
        // enough that a cross face reads as one at the size a child sees it.
        const Vec3 corner = face.smile > 0 ? Vec3(9 * side, 6, -2) : Vec3(6 * side, 40, 3);
        // An open mouth draws its corners in and a little down, so that it rounds, unless she beams, when they
        // stay out and up in her smile.
        const Vec3 gather = face.mouthOpen * (1 - Clamp01(face.smile)) * Vec3(-18 * side, -16, 4);
        out[Sided(Bone::MouthCorner, side)].position += (face.smile * corner + gather) * kFaceUnit;
    }
}

// Looking up, her head rocks back on the front of her neck, under her jaw, rather than about the middle of the neck:
// turned about the middle, her chin and face swung up with the tilt and her neck showed ever longer beneath them. The
// rocking point lies this far ahead of the head's pivot, in the neck's space. Nodding forwards, the chin comes down
// onto the neck about the pivot itself.
constexpr Vec3 kChinUpRock{0, -.004f, .027f};

BoneTransform HeadOnNeck(Vec3 euler) {
    const Quat turn = AngleAxis(euler.y, kUp), back = AngleAxis(std::min(euler.x, 0.f), kRight);
    return {Pivot(Bone::Head) - Pivot(Bone::Neck) + turn * (kChinUpRock - back * kChinUpRock), FromEuler(euler)};
}

void SolveLooseParts(const DollPose& pose, LocalPose& out) {
    for (int level : {0, 1})
        for (int panel = 0; panel < kSkirtPanels; ++panel) {
            const Vec3 hinge = cross(SkirtOutward(panel), kUp);
            out[SkirtBone(panel, level)].rotation =
                AngleAxis(pose.skirtTwist[level], kUp) * AngleAxis(pose.skirtFlare[level][panel], hinge);
        }
    out[Bone::HairBack].rotation = FromEuler(pose.hairBack[0]);
    out[Bone::HairBackTip].rotation = FromEuler(pose.hairBack[1]);
    out[Bone::Tail].rotation = FromEuler(pose.tail);
    for (float side : kSides) {
        out[Sided(Bone::HairSide, side)].rotation = FromEuler(pose.hairSide[SideIndex(side)][0]);
        out[Sided(Bone::HairSideTip, side)].rotation = FromEuler(pose.hairSide[SideIndex(side)][1]);
        out[Sided(Bone::Wing, side)].rotation = AngleAxis(side * pose.wingFold, kUp);
    }
}

}  // namespace

LocalPose BindPose() {
    LocalPose pose;
    for (int bone = 1; bone < Bone::kCount; ++bone) pose[bone].position = Pivot(bone) - Pivot(Skeleton()[bone].parent);
    return pose;
}

LocalPose Solve(const DollPose& pose) {
    LocalPose out = BindPose();
    out[Bone::Root] = {pose.position, FromEuler(pose.turn)};
    out[Bone::Pelvis].position += pose.offset;
    out[Bone::Pelvis].rotation = FromEuler(pose.pelvis);
    out[Bone::Spine].rotation = FromEuler(pose.spine);
    out[Bone::Chest].rotation = FromEuler(pose.chest);
    out[Bone::Neck].rotation = FromEuler(pose.neck);
    out[Bone::Head] = HeadOnNeck(pose.head);
    for (float side : kSides) {
        SolveArm(pose.arm[SideIndex(side)], side, out);
        SolveLeg(pose.leg[SideIndex(side)], side, out);
    }
    SolveFace(pose.face, out);
    SolveLooseParts(pose, out);
    return out;
}

BoneMatrices ToDollSpace(const LocalPose& pose) {
    BoneMatrices matrices;
    for (int bone = 0; bone < Bone::kCount; ++bone) {
        const int parent = Skeleton()[bone].parent;
        const Mat4 local = Shift(pose[bone].position) * glm::mat4_cast(pose[bone].rotation);
        matrices[bone] = parent < 0 ? local : matrices[parent] * local;
    }
    return matrices;
}

BoneMatrices SkinningMatrices(const LocalPose& pose) {
    BoneMatrices matrices = ToDollSpace(pose);
    for (int bone = 0; bone < Bone::kCount; ++bone) matrices[bone] *= Shift(-Pivot(bone));
    return matrices;
}

}  // namespace lark::bake
