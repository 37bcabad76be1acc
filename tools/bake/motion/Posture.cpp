/*
 * Poses the skeleton for one set of controls: torso, head and arms come straight from angles,
 * while the legs are solved backwards from where the feet must be. UpperBody feeds Solve, whose
 * pelvis rotation fixes the hip joints. TargetOf finds each ankle, Shortfall lowers the pelvis,
 * and only then does ReachFor bend the legs, since it needs the final hip height. All of this
 * ignores spin and hop, which PostureOf adds to the pelvis last, so that they carry the legs
 * along.
 */
#include "bake/motion/Posture.h"

#include <glm/gtc/quaternion.hpp>

#include "bake/doll/figure/Measurements.h"

namespace lark::bake {
namespace {

const float kThighLength = distance(kHip, kKnee), kShinLength = distance(kKnee, kAnkle);
const float kLegLength = kThighLength + kShinLength;

struct FootTarget {
    Vec3 ankle;
    Quat rotation;
    Vec3 kneeward;
    float lift;
};

// `lift` is 0 downwards and 180 upwards; `sweep` is 0 outwards, 90 ahead and 180 across her.
Vec3 LimbDirection(const Controls& controls, int first) {
    const float lift = radians(controls[first]), sweep = radians(controls[first + 1]);
    return {sin(lift) * cos(sweep), -cos(lift), sin(lift) * sin(sweep)};
}

DollPose UpperBody(const Controls& controls) {
    DollPose pose;
    pose.pelvis = controls.Triple(Control::Pelvis);
    // Chest and pelvis controls are both measured from upright, while bones add up along the
    // spine. With the pelvis at 10 and the chest at 30, spine and chest take 10 each, and 10 + 10
    // + 10 makes 30.
    pose.spine = pose.chest = (controls.Triple(Control::Chest) - pose.pelvis) / 2.f;
    const Vec3 nod = controls.Triple(Control::Head) - controls.Triple(Control::Chest);
    // The head tilts on the neck, and the neck only a little on the chest.
    pose.neck = nod * .2f;
    pose.head = nod * .8f;
    pose.face = {{controls[Control::Lid], controls[Sided(Control::Lid, -1)]},
                 controls[Control::Gaze],
                 controls[Control::BrowRaise],
                 controls[Control::BrowTilt],
                 controls[Control::Smile],
                 controls[Control::Mouth]};
    for (float side : kSides)
        pose.arm[SideIndex(side)] = {LimbDirection(controls, Sided(Control::UpperArm, side)),
                                     LimbDirection(controls, Sided(Control::Forearm, side)),
                                     LimbDirection(controls, Sided(Control::Hand, side)),
                                     controls[Sided(Control::Twist, side)], controls[Sided(Control::Curl, side)]};
    return pose;
}

// `side` mirrors the sideways and turning values, so equal controls give mirrored feet. The ankle
// is worked out from the toe, which keeps the toe still while the heel rises.
FootTarget TargetOf(const Controls& controls, float side) {
    const auto own = [&](Control::Id control) { return controls[Sided(control, side)]; };
    const Vec3 toe = Vec3(side * own(Control::ToeOut), own(Control::Lift), own(Control::ToeAhead)) * kControlLength;
    const Quat rotation = FromEuler({own(Control::Heel), side * own(Control::TurnOut), 0});
    const float kneeYaw = side * own(Control::TurnOut) + .25f * controls[Control::Pelvis + 1];
    return {toe - rotation * kToe, rotation, AngleAxis(kneeYaw, kUp) * kForward, toe.y};
}

Vec3 HipJoint(Vec3 pelvis, Quat tilt, float side) { return pelvis + tilt * (Sided(kHip, side) - Pivot(Bone::Pelvis)); }

// How far the hip must come down for the foot to be where it should. The higher the foot, the less it matters.
float Shortfall(Vec3 hip, const FootTarget& foot) {
    const Vec3 leg = hip - foot.ankle;
    // The height of a straight leg that reaches this far sideways. The clamp keeps the square root
    // real when the foot is farther off than the leg is long.
    const float height = std::sqrt(std::max(kLegLength * kLegLength - leg.x * leg.x - leg.z * leg.z, 0.f));
    return leg.y - height - 30 * foot.lift * foot.lift;
}

void ReachFor(const FootTarget& foot, Vec3 hip, Quat tilt, float side, LocalPose& pose) {
    const Vec3 along = normalize(foot.ankle - hip), hinge = normalize(cross(foot.kneeward, along));
    // Capping the span leaves a straight leg pointing at a foot that is out of reach: both cosines
    // become 1 and both angles 0. The min in the lambda catches rounding just above 1, where acos
    // has no answer.
    const float span = std::min(distance(foot.ankle, hip), kLegLength);
    const auto cornerBeside = [&](float near, float far) {
        return glm::degrees(std::acos(std::min((near * near + span * span - far * far) / (2 * near * span), 1.f)));
    };
    // The knee bends by its outer angle, which is the sum of the triangle's other two: 30 at the
    // hip and 35 at the ankle make 65.
    const float atHip = cornerBeside(kThighLength, kShinLength),
                atKnee = atHip + cornerBeside(kShinLength, kThighLength);
    const Quat thigh = glm::quat_cast(glm::mat3(hinge, -along, cross(hinge, -along))) * AngleAxis(-atHip, kRight);
    const Quat knee = AngleAxis(atKnee, kRight);
    pose[Sided(Bone::Thigh, side)].rotation = inverse(tilt) * thigh;
    pose[Sided(Bone::KneeMid, side)].rotation = AngleAxis(atKnee / 2, kRight);
    pose[Sided(Bone::Shin, side)].rotation = knee;
    // High off the floor, a foot points along its shin, but never across her: there it would go through the other leg.
    const Quat shin = thigh * knee, planted = inverse(shin) * foot.rotation;
    Quat pointed = shin * AngleAxis(48, kRight);
    const Vec3 toward = pointed * normalize(kToe), uncrossed(0, toward.y, toward.z);
    // When hardly anything is left without x, there is no steady direction to turn the foot to, so
    // it stays as it was.
    if (side * toward.x < 0 && length(uncrossed) > .1f) pointed = Quat(toward, normalize(uncrossed)) * pointed;
    pose[Sided(Bone::Foot, side)].rotation =
        Slerp(planted, inverse(shin) * pointed, smoothstep(.015f, .05f, foot.lift));
}

}  // namespace

LocalPose PostureOf(const Controls& controls) {
    LocalPose pose = Solve(UpperBody(controls));
    const Quat tilt = pose[Bone::Pelvis].rotation;
    const FootTarget feet[] = {TargetOf(controls, 1), TargetOf(controls, -1)};

    Vec3 pelvis = Pivot(Bone::Pelvis) + controls.Triple(Control::Hips) * kControlLength;
    // The second leg is measured from a pelvis already lowered for the first, so the drop is the
    // larger need and not the sum: needs of .05 and .02 lower it by .05, then by nothing.
    for (float side : kSides) pelvis.y -= std::max(Shortfall(HipJoint(pelvis, tilt, side), feet[SideIndex(side)]), 0.f);
    for (float side : kSides) {
        ReachFor(feet[SideIndex(side)], HipJoint(pelvis, tilt, side), tilt, side, pose);
        const Quat shrug = AngleAxis(side * controls[Sided(Control::Shrug, side)], kForward);
        // The shoulder rises, and the arm keeps its direction.
        pose[Sided(Bone::Clavicle, side)].rotation *= shrug;
        Quat& arm = pose[Sided(Bone::UpperArm, side)].rotation;
        arm = inverse(shrug) * arm;
        pose[Sided(Bone::ShoulderMid, side)].rotation = Slerp(kNoRotation, arm, .5f);
    }

    const Quat spin = AngleAxis(controls[Control::Spin], kUp);
    pose[Bone::Root].position = spin * Vec3(pelvis.x, 0, pelvis.z);
    // The hop comes after the legs are solved, so the feet leave the floor with her instead of
    // stretching back to it.
    pose[Bone::Pelvis] = {kUp * (pelvis.y + controls[Control::Hop] * kControlLength), spin * tilt};
    return pose;
}

}  // namespace lark::bake
