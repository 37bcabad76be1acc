#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "bake/doll/figure/Face.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/figure/Measurements.h"
#include "bake/doll/mesh/Shape.h"
#include "bake/doll/rig/Weights.h"
#include "bake/motion/ClipBaker.h"
#include "bake/motion/Performance.h"
#include "bake/motion/Posture.h"
#include "bake/motion/Spring.h"
#include "bake/wardrobe/Wardrobe.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Model.h"
#include "engine/assets/Resources.h"
#include "engine/system/Text.h"
#include "support/WorldTest.h"

namespace lark::bake {
namespace {

const std::vector<Phrase>& Clips() {
    static const Choreography choreography = Choreography::FromFolder("content/motion");
    return choreography.Clips();
}

const Phrase& Clip(const std::string& name) {
    const auto found = std::ranges::find(Clips(), name, &Phrase::name);
    if (found == Clips().end()) throw std::runtime_error("no clip is called " + name);
    return *found;
}

Vec3 At(const BoneMatrices& bones, int bone, Vec3 offset = Vec3(0)) { return bones[bone] * Vec4(offset, 1); }

// How far the bone that differs most has moved or turned, as the way of a point a hand's length from its pivot.
float Difference(const BoneMatrices& a, const BoneMatrices& b) {
    float most = 0;
    for (int bone = 0; bone < Bone::kCount; ++bone)
        for (Vec3 axis : {kRight, kUp, kForward})
            most = std::max(most, distance(At(a, bone, axis * .04f), At(b, bone, axis * .04f)));
    return most;
}

// Expects `measure`, given each frame and the one before it, to stay below the limit in every clip.
void ExpectAlwaysBelow(float limit, const std::function<float(const BoneMatrices&, const BoneMatrices&)>& measure) {
    for (const Phrase& clip : Clips()) {
        const std::vector<LocalPose> poses = PosesOf(clip);
        std::string beats;
        float worst = 0;
        for (int frame = 1, reported = -60; frame < int(poses.size()); ++frame) {
            const float value = measure(ToDollSpace(poses[frame]), ToDollSpace(poses[frame - 1]));
            worst = std::max(worst, value);
            if (value < limit || frame < reported + 30) continue;
            beats += fmt::format(" {:.1f}", Frames(clip.Seconds()).Time(reported = frame) / clip.secondsPerBeat);
        }
        if (!beats.empty()) ADD_FAILURE() << clip.name << " reaches " << worst << " at beats" << beats;
    }
}

TEST(Motion, FeetNeitherSinkNorSlide) {
    ExpectAlwaysBelow(.0006f, [](const BoneMatrices& now, const BoneMatrices& before) {
        float worst = 0;
        for (float side : kSides) {
            const int foot = Sided(Bone::Foot, side);
            const Vec3 toe = At(now, foot, kToe), last = At(before, foot, kToe);
            worst = std::max({worst, -toe.y, -At(now, foot, {0, kToe.y, -.01f}).y});
            if (toe.y < .0005f && last.y < .0005f) worst = std::max(worst, distance(toe, last));
        }
        return worst;
    });
}

TEST(Motion, NothingJumpsFromOneFrameToTheNext) { ExpectAlwaysBelow(.055f, Difference); }

TEST(Motion, HandsStayOutOfHerHeadHerBodyAndTheWidestGown) {
    struct Solid {
        Bone::Id bone;
        Vec3 centre, radii;
    };
    const Solid solids[] = {{Bone::Head, {0, .572f, -.008f}, {.066f, .06f, .056f}},
                            {Bone::Chest, {0, .46f, 0}, {.033f, .06f, .025f}},
                            {Bone::Pelvis, {0, .14f, 0}, {.165f, .268f, .15f}}};
    ExpectAlwaysBelow(.01f, [&](const BoneMatrices& now, const BoneMatrices&) {
        float deepest = 0;
        for (const Solid& solid : solids)
            for (float side : kSides)
                for (Bone::Id part : {Bone::Hand, Bone::Fingers, Bone::FingerTip}) {
                    const Vec3 bound = Vec3(inverse(now[solid.bone]) * now[Sided(part, side)][3]) + Pivot(solid.bone);
                    deepest = std::max(deepest, 1 - length((bound - solid.centre) / solid.radii));
                }
        return deepest;
    });
}

// The skirt lifts with a knee that bends in a plié or rises in a kick, so that neither the knee nor the thigh above it
// comes out through the cloth's side.
TEST(Motion, KneesAndThighsStayInsideANarrowSkirt) {
    const Shape skirt = Surface(32, 14, [](float u, float v) {
        const Vec3 p{.053f * sin(kTurn * u), mix(.33f, .12f, v), .043f * cos(kTurn * u)};
        return ShapeVertex{p, {}, Vec4(1), SkirtWeights(p)};
    });
    ExpectAlwaysBelow(.0005f, [&](const BoneMatrices& now, const BoneMatrices&) {
        std::vector<Ray> cloth;  // each point, and the way out through it
        for (const ShapeVertex& vertex : skirt.vertices) {
            Ray& point = cloth.emplace_back(Ray{Vec3(0), Vec3(0)});
            for (int i = 0; i < 4; ++i) {
                const int bone = vertex.weights.bones[i];
                point.origin += vertex.weights.shares[i] * At(now, bone, vertex.position - Pivot(bone));
                point.direction +=
                    vertex.weights.shares[i] * Vec3(now[bone] * Vec4(vertex.position * Vec3(1, 0, 1), 0));
            }
        }
        float through = 0;
        for (float side : kSides) {
            const Vec3 hip = At(now, Sided(Bone::Thigh, side)), knee = At(now, Sided(Bone::Shin, side));
            for (float along : {.5f, .75f, 1.f}) {
                const Vec3 point = mix(hip, knee, along);
                const Ray nearest =
                    std::ranges::min(cloth, {}, [&](const Ray& cloth) { return distance(cloth.origin, point); });
                through = std::max(
                    through, dot(point - nearest.origin, normalize(nearest.direction)) + mix(.019f, .016f, along));
            }
        }
        return through;
    });
}

// A full skirt may lift at the knee that rises, but from her side round her front its hem stays well below her hips,
// measured against them however she leans: higher, it shows the inside of the skirt and the shorts beneath it.
TEST(Motion, AFullSkirtNeverLiftsToHerHipsInFront) {
    std::vector<ShapeVertex> hem;
    for (int i = 0; i <= 24; ++i) {
        const float u = .25f + .5f * i / 24;  // from her right side round the front to her left
        const Vec3 p{.15f * sin(kTurn * u), .19f, -.12f * cos(kTurn * u)};
        hem.push_back({p, {}, Vec4(1), SkirtWeights(p)});
    }
    ExpectAlwaysBelow(-.05f, [&](const BoneMatrices& now, const BoneMatrices&) {
        const Mat4 toPelvis = inverse(now[Bone::Pelvis]);
        float highest = -1;
        for (const ShapeVertex& vertex : hem) {
            Vec3 at(0);
            for (int i = 0; i < 4; ++i) {
                const int bone = vertex.weights.bones[i];
                at += vertex.weights.shares[i] * At(now, bone, vertex.position - Pivot(bone));
            }
            highest = std::max(highest, Vec3(toPelvis * Vec4(at, 1)).y + Pivot(Bone::Pelvis).y - kHip.y);
        }
        return highest;
    });
}

// She waves beside her face, never over it: seen from ahead, close up, a waving hand that lay on her cheek seemed
// pressed flat against it. Measured on the middle of the hand, the fingers and their tips, at the height of her face.
TEST(Motion, AWaveStaysBesideHerFaceClearOfHerCheek) {
    constexpr float kCheek = .065f;  // from the middle of her face to beyond her cheek, less half a hand
    for (const char* name : {"facehi", "hi", "entrance02circle"}) {
        const std::vector<LocalPose> poses = PosesOf(Clip(name));
        const Frames frames(Clip(name).Seconds());
        float nearest = 1, at = 0;
        for (int frame = 0; frame < frames.count; ++frame) {
            const BoneMatrices now = ToDollSpace(poses[frame]);
            for (Bone::Id part : {Bone::Hand, Bone::Fingers, Bone::FingerTip}) {
                const Vec3 p = Vec3(inverse(now[Bone::Head]) * now[Sided(part, 1)][3]) + Pivot(Bone::Head);
                if (p.y > .5f && p.y < .62f && p.x < nearest) nearest = p.x, at = frames.Time(frame);
            }
        }
        EXPECT_GT(nearest, kCheek) << name << " at " << at << " s";
    }
}

// Arms that open to her sides stay soft, the elbows bent and the hands lifted: held still, straight out from the
// shoulder at about its height, an arm looks like a doll's that is still in the pose she was made in. She may pass
// through that, but never holds it for longer than a moment.
TEST(Motion, NoArmIsHeldStraightOutAndLevel) {
    constexpr float kLongest = .4f, kStill = .08f;  // seconds; how fast the hand moves against the shoulder
    for (const Phrase& clip : Clips()) {
        const std::vector<LocalPose> poses = PosesOf(clip);
        const Frames frames(clip.Seconds());
        for (float side : kSides) {
            const auto armOf = [&](int frame) {
                const BoneMatrices bones = ToDollSpace(poses[frame]);
                return std::array{At(bones, Sided(Bone::UpperArm, side)), At(bones, Sided(Bone::Forearm, side)),
                                  At(bones, Sided(Bone::Hand, side))};
            };
            float held = 0, longest = 0, until = 0;
            for (int frame = 1; frame < frames.count; ++frame) {
                const auto [shoulder, elbow, wrist] = armOf(frame);
                const auto before = armOf(frame - 1);
                const float reach =
                    side * (wrist.x - shoulder.x) / (distance(shoulder, elbow) + distance(elbow, wrist));
                const float rise = glm::degrees(std::asin(normalize(wrist - shoulder).y));
                const float speed = distance(wrist - shoulder, before[2] - before[0]) / frames.Step();
                const bool stiff = reach > .75f && rise > -35 && rise < 20 && speed < kStill;
                held = stiff ? held + frames.Step() : 0;
                if (held > longest) longest = held, until = frames.Time(frame);
            }
            EXPECT_LT(longest, kLongest) << clip.name << (side > 0 ? ", right" : ", left") << " until " << until
                                         << " s";
        }
    }
}

// A rounded rod that tapers from one end to the other.
struct Capsule {
    Vec3 from, to;
    float radius, toRadius = radius;

    float RadiusAt(float t) const { return mix(radius, toRadius, t); }
};

// Her leg as capsules from hip to knee, knee to calf, calf to ankle and ankle to toe, and the shoe's sole: as thick
// as she is there, in stockings and in shoes with straps about the ankle.
std::array<Capsule, 5> LegOf(const BoneMatrices& bones, float side) {
    constexpr float kWorn = .001f, kStrapped = .003f;
    const Vec3 hip = At(bones, Sided(Bone::Thigh, side)), knee = At(bones, Sided(Bone::Shin, side)),
               ankle = At(bones, Sided(Bone::Foot, side)), toe = At(bones, Sided(Bone::Foot, side), kToe),
               heel = At(bones, Sided(Bone::Foot, side), {0, -.022f, -.003f}),
               ball = At(bones, Sided(Bone::Foot, side), {0, -.022f, .028f});
    const Vec3 calf = mix(knee, ankle, (kKnee.y - .144f) / (kKnee.y - kAnkle.y));
    return {{{hip, knee, .019f},
             {knee, calf, .0162f + kWorn, .0178f + kWorn},
             {calf, ankle, .0178f + kWorn, .0104f + kStrapped},
             {ankle, toe, .011f},
             {heel, ball, .0145f}}};
}

// How far the part goes into the capsule, at the worst of points along its middle.
float Overlap(const Capsule& part, const Capsule& capsule) {
    float deepest = -1;
    const Vec3 along = capsule.to - capsule.from;
    for (float t = 0; t <= 1; t += .0625f) {
        const Vec3 point = mix(part.from, part.to, t);
        const float nearest = Clamp01(dot(point - capsule.from, along) / dot(along, along));
        deepest = std::max(
            deepest, part.RadiusAt(t) + capsule.RadiusAt(nearest) - distance(point, capsule.from + nearest * along));
    }
    return deepest;
}

// Below the knees her legs never touch: a foot raised beside the other leg, as in a turn, rests in front of that
// knee or clear of its calf, never through it, and neither shin nor shoe goes into the other leg's.
TEST(Motion, OneLegNeverPassesThroughTheOther) {
    ExpectAlwaysBelow(0, [&](const BoneMatrices& now, const BoneMatrices&) {
        float deepest = -1;
        for (float side : kSides) {
            const auto own = LegOf(now, side), other = LegOf(now, -side);
            for (int part : {1, 2, 3, 4})
                for (int against : {1, 2}) deepest = std::max(deepest, Overlap(own[part], other[against]));
        }
        return deepest;
    });
}

// Feet that stand close, heel to instep or toe to toe, touch at most: one shoe never goes into the other.
TEST(Motion, OneShoeNeverPassesThroughTheOther) {
    ExpectAlwaysBelow(.001f, [&](const BoneMatrices& now, const BoneMatrices&) {
        const auto right = LegOf(now, 1), left = LegOf(now, -1);
        float deepest = 0;
        for (int part : {3, 4})
            for (int other : {3, 4})
                deepest = std::max({deepest, Overlap(right[part], left[other]), Overlap(left[part], right[other])});
        return deepest;
    });
}

// A hand that rises past her head goes in front of the lock at that side, or behind it: the lock makes way, and the
// forearm never cuts through a pigtail as thick as the thickest. Lower down, a lock may lie on her shoulder.
TEST(Motion, ARaisedArmNeverPassesThroughAPigtail) {
    ExpectAlwaysBelow(.002f, [&](const BoneMatrices& now, const BoneMatrices&) {
        float deepest = 0;
        for (float side : kSides) {
            const Vec3 elbow = At(now, Sided(Bone::Forearm, side)), wrist = At(now, Sided(Bone::Hand, side));
            if (wrist.y < At(now, Sided(Bone::UpperArm, side)).y + .04f) continue;
            const Vec3 tip = At(now, Sided(Bone::HairSideTip, side));
            const Capsule lock{tip, At(now, Sided(Bone::HairSideTip, side), {0, -.1f, -.006f}), .022f};
            deepest = std::max(deepest, Overlap({elbow, wrist, .013f}, lock));
        }
        return deepest;
    });
}

// Where a point of the bind pose goes, carried by the bones that its weights name.
Vec3 Skinned(const BoneMatrices& bones, Vec3 point, const Weights& weights) {
    Vec3 moved(0);
    for (int i = 0; i < 4; ++i)
        moved += weights.shares[i] * At(bones, weights.bones[i], point - Pivot(weights.bones[i]));
    return moved;
}

// Wings stand off her back from the chest, and lean further back as they reach out and up. Bunches and braids that
// hang beside her head swing, and turn with it, but never back so far that they go into the wings: from behind, the
// bunches then vanished into them. Measured on the middle line of the longest bunch, in the chest's space, against
// the wing as it stands unfolded.
TEST(Motion, HangingLocksStayInFrontOfTheWings) {
    const auto wingAt = [](Vec3 p) {  // how far back the wing stands there
        const Vec3 root = Pivot(Bone::Wing);
        const float out = std::max(abs(p.x) - root.x, 0.f) * 1000, up = std::max(p.y - root.y, 0.f) * 1000;
        return root.z - (20 + .2f * out + .4f * up) / 1000;
    };
    std::vector<Vec4> line;  // the bunch's middle and its radius there, from face units, her right
    for (Vec4 p : {Vec4(478, 180, -80, 78),
                   {486, -20, -100, 128},
                   {440, -220, -130, 106},
                   {438, -400, -160, 76},
                   {500, -520, -170, 42}})
        line.push_back(Vec4(p.x, p.y + 6600 * kEyeHeight, p.z, p.w) / 6600.f);
    ExpectAlwaysBelow(0, [&](const BoneMatrices& now, const BoneMatrices&) {
        const Mat4 toChest = inverse(now[Bone::Chest]);
        float deepest = -1;
        for (float side : kSides)
            for (Vec4 bound : line) {
                const Vec3 p = Sided(Vec3(bound), side);
                const Vec3 onChest = Vec3(toChest * Vec4(Skinned(now, p, HairWeights(p)), 1)) + Pivot(Bone::Chest);
                deepest = std::max(deepest, wingAt(onChest) + bound.w - onChest.z);
            }
        return deepest;
    });
}

// Her arm from shoulder to wrist, as thick as its skin: the upper arm, then the forearm.
std::array<Capsule, 2> ArmOf(const BoneMatrices& bones, float side) {
    const Vec3 shoulder = At(bones, Sided(Bone::UpperArm, side)), elbow = At(bones, Sided(Bone::Forearm, side)),
               wrist = At(bones, Sided(Bone::Hand, side));
    return {{{shoulder, elbow, .0125f}, {elbow, wrist, .0095f}}};
}

// How far a point lies inside the capsule.
float Inside(Vec3 point, const Capsule& capsule) {
    const Vec3 along = capsule.to - capsule.from;
    const float nearest = Clamp01(dot(point - capsule.from, along) / dot(along, along));
    return capsule.radius - distance(point, capsule.from + nearest * along);
}

// Every hairstyle's hair below her chin, as points every two millimetres on its corners and the middles of its
// triangles, each with the weights that carry it.
struct LongHair {
    std::string name;
    std::vector<std::pair<Vec3, Weights>> points;
    bool onChest = false;  // some of it lies in front of her shoulders, on her chest
};

const std::vector<LongHair>& LongHairstyles() {
    static const std::vector<LongHair> styles = [] {
        constexpr float kBelowChin = kEyeHeight + kChinY * kFaceUnit;
        const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
        std::vector<LongHair> all;
        for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items) {
            const Shape hair = item.design.pieces.at(0).shape();
            std::set<std::array<int, 3>> taken;
            LongHair& style = all.emplace_back(LongHair{item.Name(), {}});
            const auto add = [&](Vec3 p) {
                const glm::ivec3 cell = round(p * 500.f);
                if (p.y > kBelowChin || !taken.insert({cell.x, cell.y, cell.z}).second) return;
                const Weights& weights = style.points.emplace_back(p, HairWeights(p)).second;
                style.onChest |= p.z > kShoulder.z + .015f && weights.bones[0] == Sided(Bone::Braid, SideOf(p.x)) &&
                                 weights.shares[0] > .9f;
            };
            for (glm::uvec3 t : hair.triangles) {
                for (unsigned i : {t.x, t.y, t.z}) add(hair.vertices[i].position);
                add((hair.vertices[t.x].position + hair.vertices[t.y].position + hair.vertices[t.z].position) / 3.f);
            }
        }
        return all;
    }();
    return styles;
}

// Long hair parts round her arms or lies in front of them or behind them: no upper arm or forearm comes through a
// strand of those hairstyles in any clip, at every other frame.
void ExpectArmsClearOfHair(bool onChest) {
    int styles = 0;
    for (const LongHair& style : LongHairstyles()) styles += style.onChest == onChest;
    EXPECT_GE(styles, 1);
    for (const Phrase& clip : Clips()) {
        const std::vector<LocalPose> poses = PosesOf(clip);
        const Frames frames(clip.Seconds());
        for (const LongHair& style : LongHairstyles()) {
            if (style.onChest != onChest) continue;
            std::string beats;
            float worst = 0;
            for (int frame = 0, reported = -60; frame < frames.count; frame += 2) {
                const BoneMatrices bones = ToDollSpace(poses[frame]);
                const std::array<Capsule, 2> arms[] = {ArmOf(bones, 1), ArmOf(bones, -1)};
                float deepest = 0;
                for (const auto& [p, weights] : style.points) {
                    const Vec3 carried = Skinned(bones, p, weights);
                    for (const auto& arm : arms)
                        for (const Capsule& part : arm) deepest = std::max(deepest, Inside(carried, part));
                }
                worst = std::max(worst, deepest);
                if (deepest < .002f || frame < reported + 30) continue;
                beats += fmt::format(" {:.1f}", frames.Time(reported = frame) / clip.secondsPerBeat);
            }
            if (!beats.empty())
                ADD_FAILURE() << "in " << clip.name << " an arm goes " << worst * 1000 << " into " << style.name
                              << " at beats" << beats;
        }
    }
}

// Hair that hangs beside her and behind her shoulders falls clear of her arms at rest, and as she dances it swings
// aside, or lies on an arm, wherever an arm rises, reaches back or bends to her hip.
TEST(Motion, ArmsNeverPassThroughHairThatHangsBesideOrBehindHer) { ExpectArmsClearOfHair(false); }

// Braids that lie on her chest swing in from an arm that comes forward under them, and lift onto one that crosses in
// front of her.
TEST(Motion, ArmsNeverPassThroughHairThatLiesOnHerChest) { ExpectArmsClearOfHair(true); }

TEST(Motion, IdlesEndAsTheyAllBegin) {
    const std::vector<std::string> sets[] = {
        {"breathe", "shangzhuangshow", "xiazhuangshow", "turn", "hi", "shakehead", "pose1", "pose2", "pose3", "pose4",
         "pose5", "entrance01circle", "entrance02circle", "entrance03circle"},
        {"face_breathe", "face_look", "face_shakehead", "face_sing", "facenod", "facelookhappy", "facehi", "spa_pain",
         "spa_perfume", "spa_look"}};
    for (const auto& set : sets) {
        const BoneMatrices rest = ToDollSpace(PosesOf(Clip(set[0])).front());
        for (const std::string& name : set) {
            const std::vector<LocalPose> poses = PosesOf(Clip(name));
            EXPECT_LT(Difference(ToDollSpace(poses.front()), rest), .0001f) << name;
            EXPECT_LT(Difference(ToDollSpace(poses.back()), rest), .0001f) << name;
        }
    }
}

TEST(Motion, HerHeadStaysOnItsColliderWhileTheChildPaints) {
    for (const char* name :
         {"face_breathe", "face_closeeyes", "face_openeyes", "spa_zhengmian", "spa_zhengmian0", "spa_pain"})
        for (const LocalPose& pose : PosesOf(Clip(name))) {
            const Vec3 toNose(0, .025f, .045f);
            ASSERT_LT(distance(At(ToDollSpace(pose), Bone::Head, toNose), Pivot(Bone::Head) + toNose), .0001f) << name;
        }
}

// Looking up, she tilts her head back on her neck and her neck keeps its length: her chin stands above the front of
// her collar no higher than at rest, give or take a little, while her face tilts well back. Turned about the middle
// of her neck, her chin swung up with the tilt, and her neck showed half as long again.
TEST(Motion, LookingUpHerNeckKeepsItsLength) {
    const Vec3 chin = kFaceToDoll * Vec4(0, kChinY, SliceOfHead(kChinY).front, 1);
    const Vec3 collar = OnTorso(0, .5062f);
    const auto neck = [&](const BoneMatrices& bones) {
        return At(bones, Bone::Head, chin - Pivot(Bone::Head)).y -
               At(bones, Bone::Chest, collar - Pivot(Bone::Chest)).y;
    };
    const float rest = neck(ToDollSpace(BindPose()));
    for (const char* name : {"face_headup", "face_headup0"}) {
        float longest = 0, tilt = 0;
        for (const LocalPose& pose : PosesOf(Clip(name))) {
            const BoneMatrices bones = ToDollSpace(pose);
            longest = std::max(longest, neck(bones));
            const Vec3 up = Vec3(bones[Bone::Head] * Vec4(kUp, 0)) - Vec3(bones[Bone::Chest] * Vec4(kUp, 0));
            tilt = std::max(tilt, -up.z);
        }
        EXPECT_LT(longest / rest, 1.12f) << name;
        EXPECT_GT(tilt, sin(radians(9.f))) << name << ": she hardly looks up";
    }
}

// The opening of her mouth in a pose, in face units: how tall at the middle, and how wide from corner to corner.
Vec2 MouthOpeningIn(const LocalPose& pose) {
    static const Shape face = FaceShape();
    const BoneMatrices skinning = SkinningMatrices(pose);
    const Mat4 toFace = inverse(skinning[Bone::Head] * kFaceToDoll);
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (const ShapeVertex& vertex : face.vertices) {
        if (vertex.uv != Vec2(.02f, .02f)) continue;  // only the inside of her mouth
        Mat4 blend(0);
        for (int i = 0; i < 4; ++i) blend += skinning[vertex.weights.bones[i]] * vertex.weights.shares[i];
        const Vec3 p = toFace * blend * kFaceToDoll * Vec4(vertex.position, 1);
        left = std::min(left, p.x), right = std::max(right, p.x);
        if (abs(vertex.position.x) < 4) top = std::max(top, p.y), bottom = std::min(bottom, p.y);
    }
    return {top - bottom, right - left};
}

// Singing, her mouth opens to a soft round "o" that reads whole-head: at the song's widest it is well open and not
// much more than twice as wide as it is tall. It used to part into a slit four times as wide as it was tall.
TEST(Motion, SingingOpensHerMouthRound) {
    Vec2 widest{0, 1};
    for (const LocalPose& pose : PosesOf(Clip("face_sing")))
        if (const Vec2 opening = MouthOpeningIn(pose); opening.x > widest.x) widest = opening;
    EXPECT_GT(widest.x, 34) << "face units open at the middle";
    EXPECT_GT(widest.x / widest.y, .4f) << "tall against wide";
}

// Eyes are open, shut, or on their way, and never stay half shut: that looks bored, or sly.
TEST(Motion, NoLidStaysHalfShut) {
    constexpr float kLongest = .15f;  // seconds
    for (const Phrase& clip : Clips()) {
        const std::vector<Controls> take = Perform(clip);
        const Frames frames(clip.Seconds());
        for (float side : kSides) {
            float since = 0, longest = 0;
            for (int frame = 0; frame < frames.count; ++frame) {
                const float lid = take[frame][Sided(Control::Lid, side)];
                since = lid > .15f && lid < .85f ? since + frames.Step() : 0;
                longest = std::max(longest, since);
            }
            EXPECT_LT(longest, kLongest) << clip.name << (side > 0 ? ", right" : ", left");
        }
    }
}

TEST(Motion, TheDanceLastsAsLongAsItsMusicAndStaysOnItsSpot) {
    EXPECT_NEAR(Clip("dance").Seconds(), 72 * 4 * 60 / 130., .001);
    for (const LocalPose& pose : PosesOf(Clip("dance"))) ASSERT_LT(length(pose[Bone::Root].position), .1f);
}

// A dancer who stands on straight legs with her feet together only stands there. In the dance she may pass through
// that, or turn and hop on one straight leg, but never stay in it longer than a beat and a half.
TEST(Motion, TheDanceNeverStandsStillOnStraightLegs) {
    constexpr float kStraight = 25, kTogether = .08f, kLongest = 1.6f;  // degrees at the knee, apart, beats
    const Phrase& dance = Clip("dance");
    const Frames frames(dance.Seconds());
    const std::vector<LocalPose> poses = PosesOf(dance);
    float standing = 0, longest = 0, until = 0;
    for (int frame = 0; frame < frames.count; ++frame) {
        const BoneMatrices now = ToDollSpace(poses[frame]);
        float bent = 180;
        for (float side : kSides) {
            const Vec3 hip = At(now, Sided(Bone::Thigh, side)), knee = At(now, Sided(Bone::Shin, side)),
                       ankle = At(now, Sided(Bone::Foot, side));
            bent =
                std::min(bent, glm::degrees(std::acos(Clamp01(dot(normalize(knee - hip), normalize(ankle - knee))))));
        }
        const Vec3 right = At(now, Bone::Foot, kToe), left = At(now, Sided(Bone::Foot, -1), kToe);
        const bool still = bent < kStraight && distance(Vec2(right.x, right.z), Vec2(left.x, left.z)) < kTogether &&
                           std::max(right.y, left.y) < .002f;
        standing = still ? standing + frames.Step() / dance.secondsPerBeat : 0;
        if (standing > longest) longest = standing, until = frames.Time(frame) / dance.secondsPerBeat;
    }
    EXPECT_LT(longest, kLongest) << "she stands still until beat " << until;
}

// In the air she tucks a knee or kicks a heel up: with both legs straight and both toes pointing down, she seems to
// hang from a string rather than to jump. A hop may pass through that, never stay in it.
TEST(Motion, SheNeverHangsInTheAirOnStraightLegs) {
    constexpr float kStraight = 25, kPointed = 40, kLongest = .3f;  // degrees at the knee, of the foot, seconds
    for (const Phrase& clip : Clips()) {
        const Frames frames(clip.Seconds());
        const std::vector<LocalPose> poses = PosesOf(clip);
        float hanging = 0, longest = 0, until = 0;
        for (int frame = 0; frame < frames.count; ++frame) {
            const BoneMatrices now = ToDollSpace(poses[frame]);
            bool hangs = true;
            for (float side : kSides) {
                const int foot = Sided(Bone::Foot, side);
                const Vec3 hip = At(now, Sided(Bone::Thigh, side)), knee = At(now, Sided(Bone::Shin, side)),
                           ankle = At(now, foot), toe = At(now, foot, kToe), heel = At(now, foot, {0, kToe.y, -.02f});
                const float bent =
                    glm::degrees(std::acos(Clamp01(dot(normalize(knee - hip), normalize(ankle - knee)))));
                const float down = glm::degrees(std::asin(Clamp01((heel.y - toe.y) / distance(heel, toe))));
                hangs = hangs && toe.y > .005f && bent < kStraight && down > kPointed;
            }
            hanging = hangs ? hanging + frames.Step() : 0;
            if (hanging > longest) longest = hanging, until = frames.Time(frame) / clip.secondsPerBeat;
        }
        EXPECT_LT(longest, kLongest) << clip.name << " hangs until beat " << until;
    }
}

using ShippedMotion = WorldTest;

// One doll plays them all in turn, so a bone that a clip left behind would show too.
TEST_F(ShippedMotion, EveryClipThatScenesPlayLooksAsItWasWritten) {
    SceneObject& doll = CreateObject();
    Load<Model>("heroine")->Build(doll);
    Animator& animator = *doll.Get<Animator>();
    EXPECT_EQ(animator.defaultClip, "breathe");
    for (const std::string& name : SplitAt(
             "dance breathe shangzhuangshow xiazhuangshow turn hi shakehead pose1 pose2 pose3 pose4 pose5 entrance01 "
             "entrance02 entrance03 entrance01circle entrance02circle entrance03circle angery applaud qingzhu "
             "face_breathe face_look face_shakehead face_sing face_headup face_headup0 face_headdown face_headdown0 "
             "face_closeeyes "
             "face_openeyes spa_pain spa_perfume spa_look spa_zhengmian spa_zhengmian0 facenod facelookhappy facehi",
             ' ')) {
        ASSERT_TRUE(animator.Play(name)) << name;
        const std::vector<LocalPose> poses = PosesOf(Clip(name));
        for (size_t frame = 0; frame < poses.size(); frame += 7) {
            animator.State(name)->SetNormalizedTime(float(frame) / float(poses.size() - 1));
            animator.Sample();
            LocalPose shown;
            for (int bone = 0; bone < Bone::kCount; ++bone) {
                const auto object = doll.FindDescendant(Skeleton()[bone].name);
                shown[bone] = {object->LocalPosition(), object->LocalRotation()};
            }
            ASSERT_LT(Difference(ToDollSpace(shown), ToDollSpace(poses[frame])), .005f) << name << ", frame " << frame;
        }
    }
}

TEST(Motion, AMistakeIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"clip a 2\n1 wobble", "a.motion:2: 'wobble' is neither"},
        {"clip a 2\n\n3 smile 1", "a.motion:3: beat 3 lies outside"},
        {"clip a 2\n1 head 1 2", "a.motion:2: something is missing"},
        {"clip a 2\n1 head.l 1 2 3", "a.motion:2: 'head.l' sets nothing"},
        {"move m 2\nclip a 3\n0 do m times 2", "a.motion:3: m runs past the end"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Choreography().Read(mistake.first, "a.motion"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake.second)));
}

}  // namespace
}  // namespace lark::bake
