#include <gmock/gmock.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include <fmt/core.h>

#include <numeric>
#include <optional>
#include <set>

#include "bake/doll/figure/Body.h"
#include "bake/doll/figure/Face.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/hair/Headband.h"
#include "bake/doll/hair/Locks.h"
#include "bake/motion/ClipBaker.h"
#include "bake/motion/Spring.h"
#include "bake/wardrobe/Wardrobe.h"
#include "bake/wardrobe/garments/Bodice.h"
#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Drape.h"
#include "bake/wardrobe/garments/Skirt.h"

namespace lark::bake {
namespace {

Vec3 Posed(Vec3 p, const Weights& weights, const BoneMatrices& skinning) {
    Vec3 posed(0);
    for (int i = 0; i < 4; ++i) posed += Vec3(skinning[weights.bones[i]] * Vec4(p, 1)) * weights.shares[i];
    return posed;
}

// Lines down the front, the back and the outside of either leg.
std::vector<std::pair<Vec3, Vec3>> LegLines(const BoneMatrices& skinning) {
    std::vector<std::pair<Vec3, Vec3>> lines;
    for (float side : kSides)
        for (float angle : {0.f, kPi / 2, kPi}) {
            const auto at = [&](float y) {
                const Vec3 p = Sided(OnLeg(angle, y, kHosieryEase), side);
                return Posed(p, LegWeights(p), skinning);
            };
            for (auto [from, to] : {std::pair{.33f, .26f}, {.26f, .185f}, {.185f, .13f}, {.13f, .06f}})
                lines.emplace_back(at(from), at(to));
        }
    return lines;
}

bool LegsCutThrough(const Shape& skirt, const BoneMatrices& skinning) {
    std::vector<Vec3> points;
    for (const ShapeVertex& vertex : skirt.vertices) points.push_back(Posed(vertex.position, vertex.weights, skinning));
    for (const auto& [from, to] : LegLines(skinning))
        for (glm::uvec3 triangle : skirt.triangles) {
            Vec2 place;
            float along = 0;
            if (glm::intersectRayTriangle(from, to - from, points[triangle.x], points[triangle.y], points[triangle.z],
                                          place, along) &&
                along > 0 && along < 1)
                return true;
        }
    return false;
}

// The vertices of her skin that those parts carry for the most part.
std::vector<ShapeVertex> SkinCarriedBy(std::initializer_list<Bone::Id> parts) {
    std::vector<ShapeVertex> carried;
    for (const ShapeVertex& vertex : BodyShape().vertices) {
        float share = 0;
        for (int i = 0; i < 4; ++i)
            for (float side : kSides)
                for (Bone::Id part : parts)
                    if (vertex.weights.bones[i] == Sided(part, side)) share += vertex.weights.shares[i];
        if (share > .5f) carried.push_back(vertex);
    }
    return carried;
}

// How far a point in the bind pose lies off the skin of her trunk, sideways: less than 0 inside it.
float OffHerTrunk(Vec3 p) {
    const Oval oval = OvalAt(TorsoRows(), p.y);
    const Vec2 across(p.x / oval.halfWidth, (p.z - oval.z) / oval.halfDepth);
    const Vec3 on = oval.At(std::atan2(across.x, across.y));
    return distance(Vec2(p.x, p.z), Vec2(on.x, on.z)) * (length(across) < 1 ? -1.f : 1.f);
}

// A posed point taken back into the bind pose by the bones that carry her trunk at its height.
Vec3 ToHerTrunk(Vec3 posed, const BoneMatrices& skinning) {
    Vec3 p = inverse(skinning[Bone::Spine]) * Vec4(posed, 1);
    for (int pass = 0; pass < 2; ++pass) {
        const Weights weights = UpperBodyWeights({0, p.y, 0});
        Mat4 carrying(0);
        for (int i = 0; i < 4; ++i) carrying += skinning[weights.bones[i]] * weights.shares[i];
        p = inverse(carrying) * Vec4(posed, 1);
    }
    return p;
}

// Her four fingers touch beside the knuckles and part towards their tips, so that they read as fingers and not as a
// mitten: along their outer halves each keeps a little apart from the next, and all of them keep to her palm's width.
TEST(Fit, HerFingersPartTowardsTheirTips) {
    constexpr float kApart = .0003f;
    const auto& fingers = FingerForms();
    for (int i = 0; i + 1 < kFingers - 1; ++i) {
        float closest = 1;
        for (float t = .5f; t <= .9f; t += .05f)
            for (float s = .3f; s <= 1; s += .01f)
                closest = std::min(closest, distance(fingers[i].Core(t), fingers[i + 1].Core(s)) -
                                                fingers[i].Radius(t) - fingers[i + 1].Radius(s));
        EXPECT_GT(closest, kApart) << "finger " << i << " and the next come this close along their outer halves";
    }
    float palm = 0;  // half her palm's width, where it is widest
    for (const Oval& row : ArmRows())
        if (row.y > kWrist.x) palm = std::max(palm, row.halfDepth);
    for (int i = 0; i < kFingers - 1; ++i)
        EXPECT_LT(abs(fingers[i].root.z) + fingers[i].radius, palm + .0005f) << "finger " << i << " overhangs her palm";
}

TEST(Fit, HerLegsStayInsideEveryCutOfSkirt) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    std::map<std::string, Shape> skirts;
    for (const WardrobeCategory& category : wardrobe.categories)
        for (const WardrobeItem& item : category.items)
            if (item.row.Has("bell") && !skirts.contains(item.row.Text("bell")))
                for (const Piece& piece : SkirtTiers(item.row)) skirts[item.row.Text("bell")] += piece.shape();
    ASSERT_FALSE(skirts.empty());

    const Choreography choreography = Choreography::FromFolder("content/motion");
    std::map<std::string, std::string> cuts;
    for (const Phrase& clip : choreography.Clips()) {
        const std::vector<LocalPose> poses = PosesOf(clip);
        for (size_t frame = 0; frame < poses.size(); frame += 23)
            for (const auto& [bell, skirt] : skirts)
                if (LegsCutThrough(skirt, SkinningMatrices(poses[frame])))
                    cuts[bell] += " " + clip.name + ":" + std::to_string(frame);
    }
    for (const auto& [bell, frames] : cuts) ADD_FAILURE() << bell << " is cut in frames" << frames;
}

// The tiers of a layered skirt swing as one, each over the one beneath: as she dances, a point of one tier's hem and
// the points of the other tiers close by it keep as far apart as they are while she stands still. Where they are
// carried apart or together, a rim folds through the tier under it.
TEST(Fit, TheTiersOfASkirtSwingAsOne) {
    constexpr float kNear = .01f, kGive = .003f;
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    std::vector<std::pair<std::string, Shape>> hems;
    for (const WardrobeCategory& category : wardrobe.categories)
        for (const WardrobeItem& item : category.items)
            if (item.row.Has("bell") && item.row.Groups("tiers").size() >= 3) {
                Shape hem = SkirtTiers(item.row).back().shape();
                // A long skirt lies on her legs below the knee, and stretches as they part.
                if (std::ranges::min(hem.vertices, {}, [](const ShapeVertex& v) { return v.position.y; }).position.y >
                    kKnee.y)
                    hems.emplace_back(item.Name(), std::move(hem));
            }
    ASSERT_GE(hems.size(), 3u);
    size_t near = 0;

    // Each tier's hem is a band of its own: the triangles that share its vertices.
    const auto tiersOf = [](const Shape& shape) {
        std::vector<int> tier(shape.vertices.size());
        std::iota(tier.begin(), tier.end(), 0);
        const auto root = [&](int i) {
            while (tier[i] != i) i = tier[i] = tier[tier[i]];
            return i;
        };
        for (glm::uvec3 t : shape.triangles)
            tier[root(int(t.y))] = root(int(t.x)), tier[root(int(t.z))] = root(int(t.x));
        for (size_t i = 0; i < tier.size(); ++i) tier[i] = root(int(i));
        return tier;
    };

    const Choreography choreography = Choreography::FromFolder("content/motion");
    std::vector<std::pair<std::string, std::vector<LocalPose>>> clips;
    for (const Phrase& clip : choreography.Clips()) clips.emplace_back(clip.name, PosesOf(clip));
    for (const auto& hem : hems) {
        const auto& [name, shape] = hem;
        const std::vector<int> tier = tiersOf(shape);
        std::vector<std::pair<unsigned, unsigned>> pairs;
        for (unsigned i = 0; i < shape.vertices.size(); ++i)
            for (unsigned j = i + 1; j < shape.vertices.size(); ++j)
                if (tier[i] != tier[j] && distance(shape.vertices[i].position, shape.vertices[j].position) < kNear)
                    pairs.emplace_back(i, j);
        near += pairs.size();
        float worst = 0;
        std::string where;
        for (const auto& [clip, poses] : clips)
            for (size_t frame = 0; frame < poses.size(); frame += 7) {
                const BoneMatrices skinning = SkinningMatrices(poses[frame]);
                const auto posed = [&](unsigned i) {
                    return Posed(hem.second.vertices[i].position, hem.second.vertices[i].weights, skinning);
                };
                for (const auto& [i, j] : pairs) {
                    const float moved = abs(distance(posed(i), posed(j)) -
                                            distance(shape.vertices[i].position, shape.vertices[j].position));
                    if (moved > worst) worst = moved, where = clip + ":" + std::to_string(frame);
                }
            }
        EXPECT_LT(worst, kGive) << name << "'s tiers are carried " << worst * 1000 << " mm apart or together in "
                                << where;
    }
    EXPECT_GT(near, 500u) << "too few points of one tier lie close by another to tell";
}

// Every skirt in the wardrobe with its sash and bows, posed in every clip, and her hands, which must keep clear of
// them.
// A skirt's print runs round her in rows and down her in columns, which cross at right angles on the cloth. A fold's
// ridge down the centre front, drawn with few columns, bends the rows on either side of it, and the motif that the
// print centres there pinches into a chevron. Every triangle that spans a fold bends the print a little, so the limit
// leaves room for that. A parted overskirt is left out: its print follows the parting.
TEST(Fit, SkirtPrintsRunSquareAcrossTheCentreFront) {
    constexpr float kSkirtTop = .39f;  // above it, a bodice's cloth is mapped in its own way
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int seen = 0;
    for (const char* kind : {"dress_001", "skirt_001"})
        for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item(kind)).items) {
            if (item.row.Text("tiers", "").find("parting") != std::string::npos) continue;
            float worst = 0;
            for (const Piece& piece : item.design.pieces) {
                if (piece.finish.shader != "Doll/Drape" && piece.finish.shader != "Doll/Lace") continue;
                const Shape shape = piece.shape();
                for (glm::uvec3 t : shape.triangles) {
                    const ShapeVertex &a = shape.vertices[t.x], &b = shape.vertices[t.y], &c = shape.vertices[t.z];
                    if (std::max({abs(a.position.x), abs(b.position.x), abs(c.position.x)}) > .03f ||
                        a.position.z < 0 || std::max({a.position.y, b.position.y, c.position.y}) > kSkirtTop)
                        continue;
                    // The ways in which the print's u and v grow across the triangle.
                    const Vec3 e = b.position - a.position, f = c.position - a.position, n = cross(e, f);
                    if (length(n) < 1e-9f) continue;
                    const Vec2 du = b.uv - a.uv, dv = c.uv - a.uv;
                    const auto growth = [&](int i) { return (cross(n, f) * du[i] + cross(e, n) * dv[i]) / dot(n, n); };
                    const Vec3 across = growth(0), down = growth(1);
                    if (length(across) < 1e-6f || length(down) < 1e-6f) continue;
                    worst =
                        std::max(worst, glm::degrees(std::asin(Clamp01(abs(dot(normalize(across), normalize(down)))))));
                    ++seen;
                }
            }
            EXPECT_LT(worst, 10) << item.Name() << "'s print leans this many degrees off square at the centre front";
        }
    EXPECT_GT(seen, 1000);
}

TEST(Fit, HerHandsStayOutsideEverySkirtAndSash) {
    constexpr float kClearance = .002f, kSlab = .01f;
    constexpr int kSectors = 24, kSlabs = int(kWaistbandTop / kSlab) + 5;
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    std::vector<std::pair<std::string, Shape>> skirts;
    for (const WardrobeCategory& category : wardrobe.categories)
        for (const WardrobeItem& item : category.items)
            if (item.row.Has("bell")) {
                Shape& skirt = skirts.emplace_back(item.Name(), SkirtTrimmings(item.row)).second;
                for (const Piece& piece : SkirtTiers(item.row)) skirt += piece.shape();
            }
    ASSERT_GE(skirts.size(), 20u);
    // Her hands: the fingers, and the palms, which are the part of her skin that the hand bones carry.
    const std::vector<ShapeVertex> hands = SkinCarriedBy({Bone::Hand, Bone::Fingers, Bone::FingerTip});
    ASSERT_GT(hands.size(), 300u);

    const Choreography choreography = Choreography::FromFolder("content/motion");
    std::map<std::pair<std::string, std::string>, float> deepest;
    std::vector<Vec3> points;
    std::vector<std::vector<glm::uvec3>> near(kSlabs * kSectors);
    for (const Phrase& clip : choreography.Clips()) {
        const std::vector<LocalPose> poses = PosesOf(clip);
        for (size_t frame = 0; frame < poses.size(); frame += 10) {
            const BoneMatrices skinning = SkinningMatrices(poses[frame]);
            const Vec3 middle = ToDollSpace(poses[frame])[Bone::Pelvis][3];
            const auto sectorOf = [&](Vec3 p) {
                return int(std::floor((std::atan2(p.x - middle.x, p.z - middle.z) / kTurn + .5f) * kSectors)) %
                       kSectors;
            };
            std::vector<Vec3> tips;
            for (const ShapeVertex& vertex : hands)
                if (const Vec3 p = Posed(vertex.position, vertex.weights, skinning); p.y < kSlabs * kSlab)
                    tips.push_back(p);
            if (tips.empty()) continue;
            for (const auto& [name, skirt] : skirts) {
                points.clear();
                for (const ShapeVertex& vertex : skirt.vertices)
                    points.push_back(Posed(vertex.position, vertex.weights, skinning));
                // The triangles by height and by the way that they lie from her middle.
                for (auto& list : near) list.clear();
                for (glm::uvec3 triangle : skirt.triangles) {
                    const Vec3 a = points[triangle.x], b = points[triangle.y], c = points[triangle.z];
                    const int low = std::max(int(std::min({a.y, b.y, c.y}) / kSlab), 0);
                    const int high = std::min(int(std::max({a.y, b.y, c.y}) / kSlab), kSlabs - 1);
                    int sectors[] = {sectorOf(a), sectorOf(b), sectorOf(c)};
                    std::ranges::sort(sectors);
                    const bool wraps = sectors[2] - sectors[0] > kSectors / 2;
                    for (int slab = low; slab <= high; ++slab)
                        for (int sector = wraps ? sectors[2] : sectors[0];; sector = (sector + 1) % kSectors) {
                            near[slab * kSectors + sector].push_back(triangle);
                            if (sector == (wraps ? sectors[1] : sectors[2])) break;
                        }
                }
                float depth = 0;
                // A point is inside as far as the way out from her middle runs before it leaves the cloth.
                const auto inside = [&](Vec3 p) {
                    const Vec3 out = normalize((p - middle) * Vec3(1, 0, 1));
                    float most = 0;
                    if (p.y < 0 || int(p.y / kSlab) >= kSlabs) return most;
                    for (glm::uvec3 triangle : near[int(p.y / kSlab) * kSectors + sectorOf(p)]) {
                        Vec2 place;
                        float along = 0;
                        if (glm::intersectRayTriangle(p, out, points[triangle.x], points[triangle.y],
                                                      points[triangle.z], place, along) &&
                            along > 0)
                            most = std::max(most, along);
                    }
                    return most;
                };
                // So that she is seen to touch no cloth, the hand keeps clear of it by a little, sideways and
                // downwards.
                for (const Vec3& tip : tips)
                    depth = std::max({depth, inside(tip - normalize((tip - middle) * Vec3(1, 0, 1)) * kClearance),
                                      inside(tip - kUp * kClearance)});
                if (depth > 0) deepest[{name, clip.name}] = std::max(deepest[{name, clip.name}], depth);
            }
        }
    }
    for (const auto& [where, depth] : deepest)
        ADD_FAILURE() << "fingers enter " << where.first << " by " << depth * 1000 << " in " << where.second;
}

// Bands, tiaras and crowns rest on one line over her head. On every hairstyle the band's core shows from its middle
// outwards until it sinks into the hair above her ears for good: it never dips under a fringe and comes out again.
TEST(Fit, EveryHeadbandRestsOnEveryHairstyle) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const Vec3 centre = kFaceToDoll * Vec4(kScalpCentre, 1);
    const std::vector<Vec3> band = HeadbandPath();
    int hairstyles = 0;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items) {
        ++hairstyles;
        const Shape hair = item.design.pieces.at(0).shape();
        const auto covered = [&](float v) {
            const Vec3 core = kFaceToDoll * Vec4(Spline(band, v), 1), out = normalize(core - centre) * .05f;
            return std::ranges::any_of(hair.triangles, [&](glm::uvec3 triangle) {
                Vec2 place;
                float along = 0;
                return glm::intersectRayTriangle(core, out, hair.vertices[triangle.x].position,
                                                 hair.vertices[triangle.y].position, hair.vertices[triangle.z].position,
                                                 place, along) &&
                       along > 0 && along < 1;
            });
        };
        EXPECT_FALSE(covered(.5f)) << item.Name() << " hides the middle of the band";
        constexpr int kSteps = 40;
        for (float side : kSides) {
            std::optional<float> sunk;
            for (int step = 1; step <= kSteps; ++step) {
                const float v = .5f + side * .5f * step / kSteps;
                const bool hidden = covered(v);
                if (hidden && !sunk) sunk = v;
                if (hidden || !sunk) continue;
                ADD_FAILURE() << item.Name() << " covers the band at " << *sunk << " and shows it again at " << v;
                break;
            }
        }
    }
    EXPECT_GE(hairstyles, 10);
}

// The shadow that a fringe casts lies over her skin all the way to her temples: where it dipped under it, the skin
// showed through in pale flecks. Seen from the front, the middle of each of its triangles that shows lies in front of
// the skin.
TEST(Fit, EveryFringesShadowLiesOverHerSkin) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const Shape face = wardrobe.Item("face").design.pieces.at(0).shape();
    const auto skinDepth = [&](Vec3 p) {
        std::optional<float> nearest;
        for (glm::uvec3 triangle : face.triangles) {
            Vec2 place;
            float along = 0;
            if (glm::intersectRayTriangle(Vec3(p.x, p.y, 1), Vec3(0, 0, -1), face.vertices[triangle.x].position,
                                          face.vertices[triangle.y].position, face.vertices[triangle.z].position, place,
                                          along))
                nearest = std::max(nearest.value_or(-1.f), 1 - along);
        }
        return nearest;
    };
    int shadows = 0;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items)
        for (const Piece& piece : item.design.pieces) {
            if (piece.finish.shader != "Doll/Shadow") continue;
            ++shadows;
            const Shape shadow = piece.shape();
            int under = 0;
            for (glm::uvec3 triangle : shadow.triangles) {
                const float depth = (shadow.vertices[triangle.x].color.a + shadow.vertices[triangle.y].color.a +
                                     shadow.vertices[triangle.z].color.a) /
                                    3;
                if (depth < .25f) continue;  // too faint to show
                const Vec3 middle = (shadow.vertices[triangle.x].position + shadow.vertices[triangle.y].position +
                                     shadow.vertices[triangle.z].position) /
                                    3.f;
                const std::optional<float> skin = skinDepth(middle);
                under += skin && middle.z < *skin;
            }
            EXPECT_EQ(under, 0) << item.Name() << ", of " << shadow.triangles.size() << " triangles";
        }
    EXPECT_GE(shadows, 5);
}

// Where and how deeply a clip breaks a rule.
class Breaches {
public:
    void Add(const std::string& what, const Phrase& clip, float seconds, float depth) {
        Breach& breach = mBreaches[{what, clip.name}];
        const float beat = seconds / clip.secondsPerBeat;
        if (beat > breach.lastBeat + 1) breach.beats += fmt::format(" {:.1f}", beat);
        breach.lastBeat = beat;
        breach.depth = std::max(breach.depth, depth);
    }

    void Report() const {
        for (const auto& [where, breach] : mBreaches)
            ADD_FAILURE() << where.second << " takes a forearm or a hand into " << where.first << " by "
                          << breach.depth * 1000 << " at beats" << breach.beats;
    }

private:
    struct Breach {
        float depth = 0, lastBeat = -10;
        std::string beats;
    };
    std::map<std::pair<std::string, std::string>, Breach> mBreaches;
};

constexpr std::initializer_list<Bone::Id> kForearmsAndHands = {Bone::Forearm, Bone::Hand, Bone::Fingers,
                                                               Bone::FingerTip};

// Her forearms and hands in every clip, which must keep clear of her head with every hairstyle, of the other arm's
// puffed sleeve, and of the view of her eyes.
class ArmsInEveryClip : public testing::Test {
protected:
    static void SetUpTestSuite() {
        wardrobe = new Wardrobe(Wardrobe::Read("content/wardrobe"));
        clips = new std::vector<std::pair<Phrase, std::vector<LocalPose>>>;
        const Choreography choreography = Choreography::FromFolder("content/motion");
        for (const Phrase& clip : choreography.Clips()) clips->emplace_back(clip, PosesOf(clip));
    }
    static void TearDownTestSuite() {
        delete wardrobe;
        delete clips;
    }

    // The vertices of every glove that those parts carry for the most part, which stand off her skin by their
    // thickness, their cuffs and their charms.
    static std::vector<ShapeVertex> GlovesCarriedBy(std::initializer_list<Bone::Id> parts) {
        std::vector<ShapeVertex> carried;
        for (const WardrobeItem& glove : wardrobe->CategoryOf(wardrobe->Item("glove_001")).items)
            for (const Piece& piece : glove.design.pieces)
                if (piece.finish.shader != "Doll/Shadow")
                    for (const ShapeVertex& vertex : piece.shape().vertices) {
                        float share = 0;
                        for (int i = 0; i < 4; ++i)
                            for (Bone::Id part : parts)
                                if (vertex.weights.bones[i] == Sided(part, SideOf(vertex.position.x)))
                                    share += vertex.weights.shares[i];
                        if (share > .5f) carried.push_back(vertex);
                    }
        return carried;
    }

    // Calls `look` with every third frame of every clip and with those parts of one arm in it, for each arm: her bare
    // skin, and with `gloved` every glove on it as well.
    static void ForEveryFrame(std::initializer_list<Bone::Id> parts,
                              const std::function<void(const Phrase&, float seconds, const BoneMatrices& skinning,
                                                       const std::vector<Vec3>& arm, float side)>& look,
                              bool gloved = false) {
        std::vector<ShapeVertex> arms = SkinCarriedBy(parts);
        ASSERT_GT(arms.size(), 300u);
        if (gloved) {
            const std::vector<ShapeVertex> gloves = GlovesCarriedBy(parts);
            ASSERT_GT(gloves.size(), 300u);
            arms.insert(arms.end(), gloves.begin(), gloves.end());
        }
        for (const auto& [clip, poses] : *clips) {
            const Frames frames(clip.Seconds());
            for (int frame = 0; frame < frames.count; frame += 3) {
                const BoneMatrices skinning = SkinningMatrices(poses[frame]);
                for (float side : kSides) {
                    std::vector<Vec3> posed;
                    for (const ShapeVertex& vertex : arms)
                        if (SideOf(vertex.position.x) == side)
                            posed.push_back(Posed(vertex.position, vertex.weights, skinning));
                    look(clip, frames.Time(frame), skinning, posed, side);
                }
            }
        }
    }

    static inline Wardrobe* wardrobe;
    static inline std::vector<std::pair<Phrase, std::vector<LocalPose>>>* clips;
};

// Her face, the fringe and the hair's whole volume, buns and puffs too, and whatever she wears on her face or head,
// from her bare arms and from every glove. A hand keeps more than a centimetre off, so that in a close-up it is seen
// to pass beside her head and not to press into it. What hangs below her chin is left out, since a hand may rest on
// hair that lies on her shoulders.
TEST_F(ArmsInEveryClip, KeepClearOfHerHeadAndEveryHairstyle) {
#if __has_feature(address_sanitizer)
    // Geometry only, and every clip's every frame against every worn thing: the optimised build checks it in two
    // minutes, the checked one would take ten.
    GTEST_SKIP() << "too slow under the sanitizer";
#endif
    constexpr float kClearance = .012f, kBelowChin = kEyeHeight + kChinY * kFaceUnit;
    constexpr int kAround = 36, kUp = 18, kAcross = 48;  // the last, cubes each way about the middle of her skull
    const Vec3 kSkullCentre{0, .572f, -.004f};
    // Triangles by the way that they lie from the middle of her skull, in the frame of her head.
    using Directions = std::array<std::vector<glm::uvec3>, kAround * kUp>;
    const auto binOf = [&](Vec3 p) {
        const Vec3 way = normalize(p - kSkullCentre);
        const int around = int(std::floor((std::atan2(way.x, way.z) / kTurn + .5f) * kAround));
        return std::pair{std::clamp(int((way.y + 1) / 2 * kUp), 0, kUp - 1), (around % kAround + kAround) % kAround};
    };
    const auto sort = [&](glm::uvec3 triangle, const std::vector<Vec3>& points, Directions& into) {
        const std::pair<int, int> bins[] = {binOf(points[triangle.x]), binOf(points[triangle.y]),
                                            binOf(points[triangle.z])};
        const int low = std::min({bins[0].first, bins[1].first, bins[2].first});
        const int high = std::max({bins[0].first, bins[1].first, bins[2].first});
        int arounds[] = {bins[0].second, bins[1].second, bins[2].second};
        std::ranges::sort(arounds);
        const bool wraps = arounds[2] - arounds[0] > kAround / 2;
        for (int up = low; up <= high; ++up) {
            if (low == 0 || high == kUp - 1) {  // about the poles every way round is near
                for (int around = 0; around < kAround; ++around) into[up * kAround + around].push_back(triangle);
                continue;
            }
            for (int around = wraps ? arounds[2] : arounds[0];; around = (around + 1) % kAround) {
                into[up * kAround + around].push_back(triangle);
                if (around == (wraps ? arounds[1] : arounds[2])) break;
            }
        }
    };
    // The corners of what she wears on her head by the cube of clearance's size that they lie in, so that every corner
    // near a point lies in its own cube or in one of the 26 about it. A way out from the middle of her skull finds
    // what lies above the point, these what lies beside it: an arm that rises in front of a pigtail or a bun passes
    // it at the side, where no way out from her skull would meet it.
    class Cubes {
    public:
        void Add(unsigned corner, Vec3 p) {
            std::vector<unsigned>& cube = mCubes[Index(CubeOf(p))];
            if (cube.empty()) mFilled.push_back(Index(CubeOf(p)));
            cube.push_back(corner);
        }
        void Clear() {
            for (int filled : mFilled) mCubes[filled].clear();
            mFilled.clear();
        }
        // How much nearer than the clearance the nearest corner lies to p, or 0.
        float Closer(Vec3 p, const std::vector<Vec3>& corners) const {
            const glm::ivec3 at = CubeOf(p);
            float nearest = kClearance * kClearance;
            for (int x = -1; x <= 1; ++x)
                for (int y = -1; y <= 1; ++y)
                    for (int z = -1; z <= 1; ++z)
                        for (unsigned corner : mCubes[Index(at + glm::ivec3(x, y, z))]) {
                            const Vec3 d = corners[corner] - p;
                            nearest = std::min(nearest, dot(d, d));
                        }
            return kClearance - std::sqrt(nearest);
        }

    private:
        static glm::ivec3 CubeOf(Vec3 p) {
            return clamp(glm::ivec3(glm::floor((p - Vec3(0, .572f, 0)) / kClearance)) + kAcross / 2, 0, kAcross - 1);
        }
        static int Index(glm::ivec3 cube) {
            cube = clamp(cube, 0, kAcross - 1);
            return (cube.x * kAcross + cube.y) * kAcross + cube.z;
        }
        std::vector<std::vector<unsigned>> mCubes = std::vector<std::vector<unsigned>>(kAcross * kAcross * kAcross);
        std::vector<int> mFilled;
    };
    // Most of a head moves with the skull, and only what hangs from it swings on other bones.
    struct Head {
        std::string name;
        Shape shape;
        std::vector<Vec3> points;  // in the frame of her head
        std::unique_ptr<Directions> rigid = std::make_unique<Directions>();
        std::unique_ptr<Cubes> rigidCorners = std::make_unique<Cubes>();
        std::vector<glm::uvec3> loose;
        std::vector<unsigned> swinging;
    };
    const Shape face = FaceShape().Moved(kFaceToDoll);
    std::vector<Head> heads;
    float reach = 0;  // of the widest hairstyle or headwear, from the middle of the skull
    const auto worn = [&](const WardrobeItem& item) {
        Head& head = heads.emplace_back(Head{item.Name(), face});
        for (const Piece& piece : item.design.pieces)
            if (piece.finish.shader != "Doll/Shadow") head.shape += piece.shape();
        const std::vector<ShapeVertex>& vertices = head.shape.vertices;
        for (const ShapeVertex& vertex : vertices) head.points.push_back(vertex.position);
        const auto onSkull = [&](unsigned i) {
            return vertices[i].weights.bones[0] == Bone::Head && vertices[i].weights.shares[0] > .9999f;
        };
        std::set<unsigned> swinging, worn;
        for (glm::uvec3 t : head.shape.triangles) {
            if (std::max({vertices[t.x].position.y, vertices[t.y].position.y, vertices[t.z].position.y}) < kBelowChin)
                continue;
            for (unsigned i : {t.x, t.y, t.z}) {
                reach = std::max(reach, distance(vertices[i].position, kSkullCentre));
                if (i >= face.vertices.size()) worn.insert(i);
            }
            if (onSkull(t.x) && onSkull(t.y) && onSkull(t.z)) {
                sort(t, head.points, *head.rigid);
                continue;
            }
            head.loose.push_back(t);
            for (unsigned i : {t.x, t.y, t.z})
                if (!onSkull(i)) swinging.insert(i);
        }
        for (unsigned i : worn)
            if (!swinging.contains(i)) head.rigidCorners->Add(i, head.points[i]);
        head.swinging.assign(swinging.begin(), swinging.end());
    };
    for (const WardrobeItem& item : wardrobe->CategoryOf(wardrobe->Item("hair_001")).items) worn(item);
    ASSERT_GE(heads.size(), 10u);
    // What she wears on her face and her head, and the spa's towel band, each over her face alone.
    for (const char* kind : {"glasses_001", "ball_mask_001", "accessories_001", "towel_001"})
        for (const WardrobeItem& item : wardrobe->CategoryOf(wardrobe->Item(kind)).items) worn(item);

    Breaches breaches;
    Directions loose;
    Cubes swung;
    const auto look = [&](const Phrase& clip, float seconds, const BoneMatrices& skinning, const std::vector<Vec3>& arm,
                          float) {
        const Mat4 toHead = inverse(skinning[Bone::Head]);
        std::vector<Vec3> close;
        for (Vec3 p : arm)
            if (const Vec3 q = toHead * Vec4(p, 1); distance(q, kSkullCentre) < reach + kClearance) close.push_back(q);
        if (close.empty()) return;
        for (Head& head : heads) {
            for (unsigned i : head.swinging) {
                const ShapeVertex& vertex = head.shape.vertices[i];
                head.points[i] = toHead * Vec4(Posed(vertex.position, vertex.weights, skinning), 1);
            }
            for (auto& list : loose) list.clear();
            for (glm::uvec3 triangle : head.loose) sort(triangle, head.points, loose);
            swung.Clear();
            for (unsigned i : head.swinging) swung.Add(i, head.points[i]);
            // A point is inside as far as the way out from the middle runs before it leaves her head or hair. In
            // thousandths, so that the small triangles of hair are not taken for slivers.
            float depth = 0;
            for (Vec3 p : close) {
                depth = std::max({depth, head.rigidCorners->Closer(p, head.points), swung.Closer(p, head.points)});
                const Vec3 out = normalize(p - kSkullCentre), from = (p - out * kClearance) * 1000.f;
                const auto [up, around] = binOf(p);
                for (const Directions* directions : {head.rigid.get(), &loose})
                    for (glm::uvec3 t : (*directions)[up * kAround + around]) {
                        Vec2 place;
                        float along = 0;
                        if (glm::intersectRayTriangle(from, out, head.points[t.x] * 1000.f, head.points[t.y] * 1000.f,
                                                      head.points[t.z] * 1000.f, place, along) &&
                            along > 0)
                            depth = std::max(depth, along / 1000);
                    }
            }
            if (depth > 0) breaches.Add(head.name, clip, seconds, depth);
        }
    };
    ForEveryFrame(kForearmsAndHands, look, true);
    breaches.Report();
}

// Seen from the audience, a hand that reaches across her is never drawn over the other shoulder's puffed sleeve,
// which would look as though it went into it. While she has turned far aside, her arms cross anyway.
TEST_F(ArmsInEveryClip, NeverHideTheOtherPuffedSleeveFromTheAudience) {
    constexpr float kMargin = .003f, kFacing = .9f;  // within a quarter of a right angle or so
    std::map<std::string, Shape> sleeves;
    for (const WardrobeCategory& category : wardrobe->categories)
        for (const WardrobeItem& item : category.items)
            if (item.row.Has("sleeves") && item.row.Text("sleeves").find("puff") != std::string::npos)
                sleeves.emplace(item.row.Text("sleeves"), BodiceTrimmings(item.row));
    ASSERT_GE(sleeves.size(), 3u);

    Breaches breaches;
    const auto look = [&](const Phrase& clip, float seconds, const BoneMatrices& skinning,
                          const std::vector<Vec3>& hand, float side) {
        if (normalize(Vec3(skinning[Bone::Chest] * Vec4(kForward, 0))).z < kFacing) return;
        // The other arm from its shoulder to its elbow, as the audience sees it.
        const int shoulder = Sided(Bone::UpperArm, -side), elbow = Sided(Bone::ElbowMid, -side);
        const Vec2 from = skinning[shoulder] * Vec4(Pivot(shoulder), 1), to = skinning[elbow] * Vec4(Pivot(elbow), 1);
        const auto towardsArm = [&](Vec2 p) {
            const Vec2 axis = mix(from, to, Clamp01(dot(p - from, to - from) / dot(to - from, to - from)));
            return distance(p, axis) > 1e-6f ? normalize(axis - p) : Vec2(0);
        };
        for (const auto& [name, worn] : sleeves) {
            const Shape& sleeve = worn;
            std::vector<Vec3> points;
            for (const ShapeVertex& vertex : sleeve.vertices)
                points.push_back(Posed(vertex.position, vertex.weights, skinning));
            // Only what stands out from the other shoulder: the rest of it lies behind her.
            std::vector<glm::uvec3> outside;
            Vec2 low(1e9f), high(-1e9f);
            for (glm::uvec3 t : sleeve.triangles)
                if (std::ranges::all_of(std::array{t.x, t.y, t.z},
                                        [&](unsigned i) { return sleeve.vertices[i].position.x * side < -.05f; })) {
                    outside.push_back(t);
                    for (unsigned i : {t.x, t.y, t.z})
                        low = min(low, Vec2(points[i])), high = max(high, Vec2(points[i]));
                }
            float worst = 0;  // how far in front of the sleeve the hand is drawn over it
            for (Vec3 p : hand) {
                const Vec2 q = Vec2(p) + towardsArm(p) * kMargin;
                if (q.x < low.x || q.y < low.y || q.x > high.x || q.y > high.y) continue;
                for (glm::uvec3 t : outside) {
                    const Vec3 a = points[t.x], b = points[t.y], c = points[t.z];
                    const auto twice = [](Vec2 e, Vec2 f, Vec2 g) { return cross(Vec3(f - e, 0), Vec3(g - e, 0)).z; };
                    const float area = twice(a, b, c);
                    if (abs(area) < 1e-12f) continue;
                    const float u = twice(a, q, c) / area, v = twice(a, b, q) / area;
                    if (u >= 0 && v >= 0 && u + v <= 1)
                        worst = std::max(worst, p.z - mix(a.z, b.z, u) - (c.z - a.z) * v);
                }
            }
            if (worst > 0) breaches.Add(name + " sleeve", clip, seconds, worst);
        }
    };
    ForEveryFrame({Bone::Hand, Bone::Fingers, Bone::FingerTip}, look);
    breaches.Report();
}

// Her arms may frame her face but never hide her eyes from the audience, however she turns. Beyond about 60 degrees
// aside, the far eye is hidden by her face and only the near one is still seen, until it too is seen edge on at 70.
TEST_F(ArmsInEveryClip, NeverHideHerEyesFromTheAudience) {
    constexpr float kEyeRadius = 70 * kFaceUnit, kBothEyes = .5f, kNearEye = .34f;
    Breaches breaches;
    ForEveryFrame(kForearmsAndHands, [&](const Phrase& clip, float seconds, const BoneMatrices& skinning,
                                         const std::vector<Vec3>& arm, float) {
        const Mat4 toStage = skinning[Bone::Head] * kFaceToDoll;
        const float facing = normalize(Vec3(toStage * Vec4(kForward, 0))).z;
        if (facing < kNearEye) return;
        const auto eyeAt = [&](float side) { return Vec3(toStage * Vec4(OnFace({side * kEyeX, 0}), 1)); };
        const float near = eyeAt(1).z > eyeAt(-1).z ? 1 : -1;
        float deepest = 0;
        for (float side : kSides) {
            if (facing < kBothEyes && side != near) continue;
            const Vec3 eye = eyeAt(side);
            for (Vec3 p : arm)
                if (p.z > eye.z) deepest = std::max(deepest, kEyeRadius - distance(Vec2(p), Vec2(eye)));
        }
        if (deepest > 0) breaches.Add("the audience's view of her eyes", clip, seconds, deepest);
    });
    breaches.Report();
}

// Where two shapes pass through each other, an edge of one crosses a triangle of the other. Both are in face units,
// in which their triangles are large enough for the crossing test.
int Crossings(const Shape& a, const Shape& b) {
    const auto bounds = [](const Shape& shape, glm::uvec3 triangle) {
        const Vec3 p = shape.vertices[triangle.x].position, q = shape.vertices[triangle.y].position,
                   r = shape.vertices[triangle.z].position;
        return std::pair{min(min(p, q), r), max(max(p, q), r)};
    };
    // The triangles of `shape` within the bounds of `other`.
    const auto near = [&](const Shape& shape, const Shape& other) {
        Vec3 low(1e9f), high(-1e9f);
        for (const ShapeVertex& vertex : other.vertices) {
            low = min(low, vertex.position);
            high = max(high, vertex.position);
        }
        std::vector<glm::uvec3> triangles;
        for (glm::uvec3 triangle : shape.triangles) {
            const auto [from, to] = bounds(shape, triangle);
            if (all(lessThanEqual(from, high)) && all(lessThanEqual(low, to))) triangles.push_back(triangle);
        }
        return triangles;
    };
    const auto edgesThrough = [&](const Shape& edges, const std::vector<glm::uvec3>& edgeTriangles, const Shape& faces,
                                  const std::vector<glm::uvec3>& faceTriangles) {
        int crossings = 0;
        for (glm::uvec3 triangle : edgeTriangles) {
            const auto [from, to] = bounds(edges, triangle);
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 start = edges.vertices[triangle[corner]].position,
                           end = edges.vertices[triangle[(corner + 1) % 3]].position;
                for (glm::uvec3 face : faceTriangles) {
                    const auto [low, high] = bounds(faces, face);
                    if (any(greaterThan(low, to)) || any(greaterThan(from, high))) continue;
                    Vec2 place;
                    float along = 0;
                    crossings += glm::intersectRayTriangle(start, end - start, faces.vertices[face.x].position,
                                                           faces.vertices[face.y].position,
                                                           faces.vertices[face.z].position, place, along) &&
                                 along > 0 && along < 1;
                }
            }
        }
        return crossings;
    };
    const std::vector<glm::uvec3> nearA = near(a, b), nearB = near(b, a);
    return edgesThrough(a, nearA, b, nearB) + edgesThrough(b, nearB, a, nearA);
}

// The bows, flowers and stars that come with a hairstyle never pass through a band, tiara, crown, ear or horn, nor
// through the towel's band that the spa puts over the basic style.
TEST(Fit, HairOrnamentsKeepClearOfEveryHeadwear) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const auto inFaceUnits = [](const WardrobeItem& item, auto keep) {
        Shape all;
        for (const Piece& piece : item.design.pieces)
            if (keep(piece)) all += piece.shape();
        return all.Moved(inverse(kFaceToDoll));
    };
    const auto whole = [](const Piece&) { return true; };
    struct Headwear {
        std::string name;
        Shape shape;
        bool onBasicOnly;
    };
    std::vector<Headwear> headwear;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("accessories_001")).items)
        headwear.push_back({item.Name(), inFaceUnits(item, whole), false});
    headwear.push_back({"towel_001", inFaceUnits(wardrobe.Item("towel_001"), whole), true});
    int adorned = 0;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items) {
        const Shape ornaments = inFaceUnits(item, [](const Piece& piece) {
            return piece.finish.shader != "Doll/Hair" && piece.finish.shader != "Doll/Shadow";
        });
        if (ornaments.triangles.empty()) continue;
        ++adorned;
        for (const auto& [name, worn, onBasicOnly] : headwear)
            if (!onBasicOnly || item.row.Has("basic"))
                if (const int crossings = Crossings(ornaments, worn))
                    ADD_FAILURE() << item.Name() << "'s ornaments pass through " << name << " (" << crossings
                                  << " crossings)";
    }
    EXPECT_GE(adorned, 10);
}

// Where her hands meet, in a clap, a clasp or a roll, one glove rests against the other, its hand and its cuff, and
// neither goes into it. A point is inside the other glove when it lies behind the nearest vertex of that glove, whose
// normal stands in for the surface there, to within a little less than a millimetre.
TEST_F(ArmsInEveryClip, KeepOneGloveOutOfTheOther) {
    constexpr float kNear = .006f, kTolerance = .0008f;
    Breaches breaches;
    for (const char* name : {"glove_001", "glove_002", "glove_003", "glove_004"}) {
        std::array<std::vector<ShapeVertex>, 2> gloves;  // her right, then her left
        for (const Piece& piece : wardrobe->Item(name).design.pieces)
            for (const ShapeVertex& vertex : piece.shape().vertices) {
                const float side = SideOf(vertex.position.x);
                if (std::ranges::any_of(std::array{Bone::Forearm, Bone::Hand, Bone::Fingers, Bone::FingerTip},
                                        [&](Bone::Id part) { return vertex.weights.bones[0] == Sided(part, side); }))
                    gloves[side > 0 ? 0 : 1].push_back(vertex);
            }
        // Out of a fingerless glove her own fingers show, and they too keep out of the other hand.
        if (wardrobe->Item(name).row.Flag("fingerless"))
            for (const ShapeVertex& vertex : SkinCarriedBy({Bone::Fingers, Bone::FingerTip}))
                gloves[SideOf(vertex.position.x) > 0 ? 0 : 1].push_back(vertex);
        ASSERT_GT(gloves[0].size(), 100u) << name;
        ASSERT_EQ(gloves[0].size(), gloves[1].size()) << name;
        for (const auto& [clip, poses] : *clips) {
            const Frames frames(clip.Seconds());
            for (int frame = 0; frame < frames.count; frame += 3) {
                const BoneMatrices skinning = SkinningMatrices(poses[frame]);
                std::array<std::vector<Vec3>, 2> points, normals;
                std::array<Vec3, 2> low{Vec3(1e9f), Vec3(1e9f)}, high{Vec3(-1e9f), Vec3(-1e9f)};
                for (int side = 0; side < 2; ++side)
                    for (const ShapeVertex& vertex : gloves[side]) {
                        const Vec3 p = Posed(vertex.position, vertex.weights, skinning);
                        points[side].push_back(p);
                        normals[side].push_back(
                            normalize(Vec3(skinning[vertex.weights.bones[0]] * Vec4(vertex.normal, 0))));
                        low[side] = min(low[side], p), high[side] = max(high[side], p);
                    }
                if (glm::any(glm::greaterThan(low[0], high[1] + kNear)) ||
                    glm::any(glm::greaterThan(low[1], high[0] + kNear)))
                    continue;
                float depth = 0;
                for (int side = 0; side < 2; ++side)
                    for (Vec3 p : points[side]) {
                        float nearest = kNear;
                        int at = -1;
                        for (size_t i = 0; i < points[1 - side].size(); ++i)
                            if (const float d = distance(p, points[1 - side][i]); d < nearest) nearest = d, at = int(i);
                        if (at >= 0) depth = std::max(depth, -dot(p - points[1 - side][at], normals[1 - side][at]));
                    }
                if (depth > kTolerance)
                    breaches.Add(std::string(name) + " on the other hand", clip, frames.Time(frame), depth);
            }
        }
    }
    breaches.Report();
}

// A hand on her hip rests on her waist: while it is held there, the nearest point of her palm lies on the bodice or
// the sash, no further off her skin than the sash stands with the room that keeps fingers out of it. A hand that
// hovered a finger's width in front of her read as not touching her at all. The gap is measured in the waist's own
// space, against the rows that her body is cut from.
TEST_F(ArmsInEveryClip, RestAHandOnHerHipOnHerWaist) {
    constexpr float kHeld = .0015f, kFurthest = kBandEase + .004f;
    const std::vector<ShapeVertex> palm = SkinCarriedBy({Bone::Hand});
    ASSERT_GT(palm.size(), 30u);
    int held = 0;
    std::map<std::string, float> furthest;  // by clip and hip
    for (const auto& [clip, poses] : *clips) {
        const Frames frames(clip.Seconds());
        for (int frame = 6; frame < frames.count; frame += 3) {
            const BoneMatrices skinning = SkinningMatrices(poses[frame]), before = SkinningMatrices(poses[frame - 6]);
            for (float side : kSides) {
                const int hand = Sided(Bone::Hand, side);
                // Her wrist in the waist's space, now and a tenth of a second ago.
                const auto wrist = [&](const BoneMatrices& m) {
                    return Vec3(inverse(m[Bone::Spine]) * m[hand] * Vec4(Sided(kWrist, side), 1));
                };
                const Vec3 now = wrist(skinning);
                if (now.y < kWaistbandBottom - .01f || now.y > kWaistbandTop + .02f || abs(now.x) > .06f ||
                    abs(now.z) > .03f || distance(now, wrist(before)) > kHeld)
                    continue;
                float nearest = 1;
                for (const ShapeVertex& vertex : palm)
                    if (SideOf(vertex.position.x) == side) {
                        const Vec3 p =
                            inverse(skinning[Bone::Spine]) * Vec4(Posed(vertex.position, vertex.weights, skinning), 1);
                        nearest = std::min(nearest, OffHerTrunk(p));
                    }
                ++held;
                float& worst = furthest[clip.name + (side > 0 ? ", her right hand" : ", her left hand")];
                worst = std::max(worst, nearest);
            }
        }
    }
    EXPECT_GT(held, 100);
    for (const auto& [where, gap] : furthest)
        EXPECT_LT(gap, kFurthest) << "in " << where << ", held on her hip, the palm stays this far off her waist";
}

// When her arms fold before her, a glove's cuff and its charm stay outside every top: a point is inside a top when the
// way out from her middle through it meets the top's cloth where that lies on her trunk, not on a sleeve or a frill.
TEST_F(ArmsInEveryClip, KeepEveryCuffOutOfEveryTop) {
    constexpr float kTolerance = .0004f, kNear = .012f, kOnHerTrunk = .006f;
    std::vector<std::pair<std::string, Shape>> tops;
    for (const WardrobeItem& top : wardrobe->CategoryOf(wardrobe->Item("tops_001")).items) {
        Shape& shape = tops.emplace_back(top.Name(), Shape()).second;
        for (const Piece& piece : top.design.pieces) shape += piece.shape();
    }
    ASSERT_GE(tops.size(), 5u);
    Breaches breaches;
    for (const WardrobeItem& glove : wardrobe->CategoryOf(wardrobe->Item("glove_001")).items) {
        const float top = glove.row.Number("top") / 1000;
        std::vector<ShapeVertex> cuff;
        for (const Piece& piece : glove.design.pieces)
            for (const ShapeVertex& vertex : piece.shape().vertices)
                if (abs(vertex.position.x) > top - .012f && abs(vertex.position.x) < top + .004f &&
                    abs(vertex.position.y - kWrist.y) < .03f)
                    cuff.push_back(vertex);
        ASSERT_GT(cuff.size(), 50u) << glove.Name();
        for (const auto& [clip, poses] : *clips) {
            const Frames frames(clip.Seconds());
            for (int frame = 0; frame < frames.count; frame += 3) {
                const BoneMatrices skinning = SkinningMatrices(poses[frame]);
                std::vector<Vec3> near;
                for (const ShapeVertex& vertex : cuff) {
                    const Vec3 p = Posed(vertex.position, vertex.weights, skinning), bound = ToHerTrunk(p, skinning);
                    if (bound.y > kWaistbandTop && bound.y < kLeotardTop + .03f && OffHerTrunk(bound) < kNear)
                        near.push_back(p);
                }
                if (near.empty()) continue;
                const Vec3 middle = ToDollSpace(poses[frame])[Bone::Chest][3];
                for (const auto& [name, shape] : tops) {
                    std::vector<Vec3> points;
                    for (const ShapeVertex& vertex : shape.vertices)
                        points.push_back(Posed(vertex.position, vertex.weights, skinning));
                    float depth = 0;
                    for (Vec3 p : near) {
                        const Vec3 out = normalize((p - middle) * Vec3(1, 0, 1));
                        for (glm::uvec3 triangle : shape.triangles) {
                            Vec2 place;
                            float along = 0;
                            if (glm::intersectRayTriangle(p, out, points[triangle.x], points[triangle.y],
                                                          points[triangle.z], place, along) &&
                                along > 0 && along < kNear &&
                                OffHerTrunk(ToHerTrunk(p + out * along, skinning)) < kOnHerTrunk)
                                depth = std::max(depth, along);
                        }
                    }
                    if (depth > kTolerance)
                        breaches.Add(glove.Name() + "'s cuff in " + name, clip, frames.Time(frame), depth);
                }
            }
        }
    }
    breaches.Report();
}

// All of an item's pieces, or only those of its hair.
Shape ShapeOf(const WardrobeItem& item, bool hairOnly) {
    Shape all;
    for (const Piece& piece : item.design.pieces)
        if (!hairOnly || piece.finish.shader == "Doll/Hair") all += piece.shape();
    return all;
}

// The wings without their root, which runs on from them to her back, under any hair there, in the plane down her
// middle.
Shape WingsAlone(const WardrobeItem& wings) {
    const Shape all = ShapeOf(wings, false);
    Shape alone;
    std::vector<unsigned> kept(all.vertices.size(), ~0u);
    for (size_t i = 0; i < all.vertices.size(); ++i)
        if (abs(all.vertices[i].position.x) > .0018f) {
            kept[i] = unsigned(alone.vertices.size());
            alone.vertices.push_back(all.vertices[i]);
        }
    for (glm::uvec3 triangle : all.triangles)
        if (kept[triangle.x] != ~0u && kept[triangle.y] != ~0u && kept[triangle.z] != ~0u)
            alone.triangles.emplace_back(kept[triangle.x], kept[triangle.y], kept[triangle.z]);
    return alone;
}

// How far wings stand off over that hairstyle, by their row's offsets.
Vec3 WingOffsetOver(const WardrobeItem& wings, const WardrobeItem& style) {
    for (const auto& words : wings.row.Groups("offsets"))
        if (words.at(0) == style.Name())
            return {std::stof(words.at(1)), std::stof(words.at(2)), std::stof(words.at(3))};
    return Vec3(0);
}

// Wings pass behind the nape of every hairstyle that ends above her shoulder blades, and so never pierce it when she
// is seen from aside or from behind. Over hair that hangs down her back they stand as far off as their offset for it
// says, so that their roots lie on it and never go through it; only the root that holds them runs on under it.
TEST(Fit, WingsPassBehindEveryHairstyle) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int downHerBack = 0;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("fairy_wings_001")).items)
        for (const WardrobeItem& style : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items) {
            const Shape hair = ShapeOf(style, true);
            downHerBack += std::ranges::any_of(hair.vertices, [](const ShapeVertex& vertex) {
                return vertex.position.y < .5f && vertex.position.z < -.04f;
            });
            const Vec3 offset = WingOffsetOver(item, style);
            const Shape wings = WingsAlone(item).Moved(inverse(kFaceToDoll) * Shift(offset));
            if (const int crossings = Crossings(wings, hair.Moved(inverse(kFaceToDoll))))
                ADD_FAILURE() << item.Name() << " pass through " << style.Name() << " (" << crossings << " crossings)";
        }
    EXPECT_GE(downHerBack, 15);  // three or more hairstyles, with each of the wings
}

// How far a point lies from a triangle of a shape, both seen from aside.
float SideOn(const Shape& shape, glm::uvec3 triangle, Vec3 point) {
    const auto side = [](Vec3 p) { return Vec2(p.y, p.z); };
    const Vec2 p = side(point);
    Vec2 corners[3];
    for (int i = 0; i < 3; ++i) corners[i] = side(shape.vertices[triangle[i]].position);
    float nearest = 1e9f, turns = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % 3], ab = b - a;
        const float t = glm::clamp(dot(p - a, ab) / std::max(dot(ab, ab), 1e-12f), 0.f, 1.f);
        nearest = std::min(nearest, distance(p, a + t * ab));
        const Vec2 pa = a - p, pb = b - p;
        turns += atan2(pa.x * pb.y - pa.y * pb.x, dot(pa, pb));
    }
    return abs(turns) > kPi ? 0 : nearest;
}

// A wing springs from her back, or, over hair that hangs down it, from the hair: seen from aside, the inner end of each
// wing lies on her clothes or on that hair, and never stands off in the air behind them.
TEST(Fit, WingsSpringFromHerBackOrHair) {
    constexpr float kOverClothes = .0045f, kOnHair = .005f, kBelowNape = .48f;
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("fairy_wings_001")).items) {
        const Shape wings = WingsAlone(item);
        float innermost = 1;
        for (const ShapeVertex& vertex : wings.vertices) innermost = std::min(innermost, abs(vertex.position.x));
        for (const WardrobeItem& style : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items) {
            const Shape hair = ShapeOf(style, true);
            const Vec3 offset = WingOffsetOver(item, style);
            float furthest = 0;
            for (const ShapeVertex& vertex : wings.vertices) {
                if (abs(vertex.position.x) > innermost + 1e-4f || vertex.position.y > kBelowNape) continue;
                const Vec3 root = vertex.position + offset;
                float off = OnTorso(kPi, root.y).z - root.z - kOverClothes;
                for (glm::uvec3 triangle : hair.triangles) off = std::min(off, SideOn(hair, triangle, root) - kOnHair);
                furthest = std::max(furthest, off);
            }
            EXPECT_LE(furthest, 0) << item.Name() << " over " << style.Name() << " stand " << furthest * 1000
                                   << " thousandths off her back";
        }
    }
}

// The roots that hold the wings to her back run into her, but never so far that they show through her front.
TEST(Fit, WingRootsStayInsideHerChest) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("fairy_wings_001")).items) {
        float furthest = -1;
        for (const ShapeVertex& vertex : ShapeOf(item, false).vertices)
            if (const Vec3 p = vertex.position; abs(p.x) < .01f) furthest = std::max(furthest, p.z - OnTorso(0, p.y).z);
        EXPECT_LT(furthest, 0) << item.Name() << "'s roots stand " << furthest * 1000
                               << " thousandths out of her front";
    }
}

// Seen from aside, what lies between her back and the roots of her wings is the wings' own or her hair, never air:
// wings that stand off over a ponytail or over curls are seen to be held there.
TEST(Fit, WingsAreSeenHeldToHerBack) {
    constexpr float kOverClothes = .004f, kStep = .002f, kAllowedGap = .005f;
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("fairy_wings_001")).items) {
        const Shape wings = ShapeOf(item, false);
        float innermost = 1;
        for (const ShapeVertex& vertex : wings.vertices) innermost = std::min(innermost, abs(vertex.position.x));
        for (const WardrobeItem& style : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items) {
            const Vec3 offset = WingOffsetOver(item, style);
            const Shape hair = ShapeOf(style, true), worn = wings.Moved(Shift(offset));
            const auto covered = [&](Vec3 p) {
                for (const Shape* shape : {&worn, &hair})
                    for (glm::uvec3 triangle : shape->triangles)
                        if (SideOn(*shape, triangle, p) < 1e-4f) return true;
                return false;
            };
            float widest = 0;
            for (const ShapeVertex& vertex : wings.vertices) {
                if (abs(vertex.position.x) > innermost + 1e-4f || vertex.position.y > .48f) continue;
                const Vec3 root = vertex.position + offset;
                float gap = 0;
                for (float z = root.z + kStep; z < OnTorso(kPi, root.y).z - kOverClothes; z += kStep) {
                    gap = covered({0, root.y, z}) ? 0 : gap + kStep;
                    widest = std::max(widest, gap);
                }
            }
            EXPECT_LE(widest, kAllowedGap) << item.Name() << " over " << style.Name() << " show a gap of "
                                           << widest * 1000 << " thousandths between her back and their roots";
        }
    }
}

// However full a trouser leg is outside, it falls close between her legs, so that round her knees the two legs of the
// cloth stay apart and are seen as two.
TEST(Fit, TrouserLegsStayApartAtHerKnees) {
    constexpr float kApart = .003f;  // between the two legs' inner sides
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("pants_001")).items) {
        float innermost = 1;  // towards the other leg, from her middle
        for (const ShapeVertex& vertex : item.design.pieces.at(0).shape().vertices) {
            if (abs(vertex.position.y - kKnee.y) > .04f) continue;
            for (float side : kSides)
                for (Bone::Id bone : {Bone::Thigh, Bone::KneeMid, Bone::Shin})
                    if (vertex.weights.bones[0] == Sided(bone, side))
                        innermost = std::min(innermost, vertex.position.x * side);
        }
        EXPECT_GT(2 * innermost, kApart) << item.Name() << "'s legs meet at her knees";
    }
}

// Behind her shoulders a necklace lies on the skin of her neck: no part of it stands off in the air or sinks in.
TEST(Fit, NecklacesLieOnHerNape) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("necklace_001")).items) {
        float nearest = 1, furthest = 0;
        for (const Piece& piece : item.design.pieces)
            for (const ShapeVertex& vertex : piece.shape().vertices) {
                const Vec3 p = vertex.position;
                const Oval neck = OvalAt(TorsoRows(), p.y);
                const Vec2 out(p.x / neck.halfWidth, (p.z - neck.z) / neck.halfDepth);
                if (out.y > -.9f * length(out)) continue;
                const float standOff = (length(out) - 1) * std::min(neck.halfWidth, neck.halfDepth);
                nearest = std::min(nearest, standOff), furthest = std::max(furthest, standOff);
            }
        EXPECT_GT(nearest, 0) << item.Name() << " sinks into her nape";
        EXPECT_LT(furthest, .0025f) << item.Name() << " stands off her nape";
    }
}

// Points `step` apart along a closed loop.
std::vector<Vec3> EvenlyAlong(const std::vector<Vec3>& loop, float step) {
    std::vector<Vec3> even{loop.front()};
    float left = step;
    for (size_t i = 0; i < loop.size(); ++i) {
        Vec3 from = loop[i];
        const Vec3 to = loop[(i + 1) % loop.size()];
        while (distance(from, to) >= left) {
            from += (to - from) * (left / distance(from, to));
            even.push_back(from);
            left = step;
        }
        left -= distance(from, to);
    }
    if (distance(even.back(), even.front()) < step / 2) even.pop_back();
    return even;
}

// A necklace's chain lies on her along one smooth curve: on the skin of her neck and the clothes on her chest, with no
// corner where her neck meets her shoulders and none standing off in the air beside her neck.
TEST(Fit, NecklaceChainsLieSmoothlyOnHer) {
    constexpr float kStep = .002f, kSharpest = 16;                           // degrees between steps along it
    constexpr float kNearest = .0005f, kFurthest = .004f, kOnNape = .0018f;  // from her skin
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("necklace_001")).items) {
        // The chain is the first piece; the middle of each of its rows is a point of it.
        std::map<float, std::pair<Vec3, int>> rows;
        for (const ShapeVertex& vertex : item.design.pieces.at(0).shape().vertices) {
            auto& [sum, count] = rows[vertex.uv.y];
            sum += vertex.position, ++count;
        }
        std::vector<Vec3> chain;
        for (const auto& [along, row] : rows) chain.push_back(row.first / float(row.second));
        if (distance(chain.front(), chain.back()) < 1e-6f) chain.pop_back();
        ASSERT_GE(chain.size(), 24u) << item.Name();
        EXPECT_LT(SharpestBend(EvenlyAlong(chain, kStep)), kSharpest) << item.Name() << "'s chain has a corner";
        float nearest = 1, furthest = 0, furthestOnNape = 0;
        for (Vec3 p : chain) {
            const float gap = NeckSkin::Get().NearestTo(p).distance;
            nearest = std::min(nearest, gap), furthest = std::max(furthest, gap);
            if (p.z < -.004f) furthestOnNape = std::max(furthestOnNape, gap);
        }
        EXPECT_GT(nearest, kNearest) << item.Name() << "'s chain sinks into her";
        EXPECT_LT(furthest, kFurthest) << item.Name() << "'s chain stands off her in the air";
        EXPECT_LT(furthestOnNape, kOnNape) << item.Name() << "'s chain stands off her nape";
    }
}

// Beside her head a wing leans far enough back that, seen from aside as she nods and sways, it stays behind her head
// and her hair instead of crossing them.
TEST(Fit, WingsLeanBackClearOfHerHead) {
    constexpr float kClearance = 200;  // in face units behind the back of her skull
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("fairy_wings_001")).items) {
        float closest = 1e9f;
        for (const Piece& piece : item.design.pieces)
            for (const ShapeVertex& vertex : piece.shape().Moved(inverse(kFaceToDoll)).vertices)
                if (const Vec3 p = vertex.position; p.y > kChinY && p.y < kCrownY)
                    closest = std::min(closest, SliceOfHead(p.y).back - p.z);
        EXPECT_GT(closest, kClearance) << item.Name() << " come within " << closest << " of the back of her head";
    }
}

// Below her brows a mask lies close over her face from every side: none of it sinks under the skin, however the face's
// sliders shape it, and none of it stands off in the air, as a flat card in front of her nose or a wing out past her
// cheek would.
TEST(Fit, MasksLieCloseOverHerFace) {
    constexpr float kNearest = 1, kFurthest = 40;  // in face units, measured out from the middle of her head
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int masks = 0;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("ball_mask_001")).items) {
        ++masks;
        float nearest = 1e9f, furthest = -1e9f;
        for (const Piece& piece : item.design.pieces) {
            if (piece.finish.shader != "Doll/Lace") continue;
            for (const ShapeVertex& vertex : piece.shape().Moved(inverse(kFaceToDoll)).vertices) {
                const Vec3 p = vertex.position;
                if (p.y > 60) continue;  // above the brows it may lean out over a fringe
                const Vec3 skin = ScalpTowards(p - kScalpCentre, 0);
                const float out = distance(p, kScalpCentre);
                furthest = std::max(furthest, out - distance(skin, kScalpCentre));
                for (int morph = 0; morph < FaceMorph::kCount; ++morph)
                    nearest = std::min(nearest, out - distance(skin + MorphOffset(morph, skin), kScalpCentre));
            }
        }
        EXPECT_GT(nearest, kNearest) << item.Name() << " comes within " << nearest << " of her face";
        EXPECT_LT(furthest, kFurthest) << item.Name() << " stands " << furthest << " off her face";
    }
    EXPECT_EQ(masks, 4);
}

// A mask is seen to be held on: beside her head something solid of it, a ribbon or a band, reaches back from her
// temple past her ear, into the hair behind it. The cut-out plate does not count, as its drawing may end anywhere on
// it.
TEST(Fit, MasksReachBackPastHerEars) {
    const float kEarFront = kEarBack.z, kBesideHead = 240;  // in face units
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("ball_mask_001")).items) {
        float furthestBack = 1e9f;
        for (const Piece& piece : item.design.pieces)
            if (piece.finish.shader != "Doll/Lace")
                for (const ShapeVertex& vertex : piece.shape().Moved(inverse(kFaceToDoll)).vertices)
                    if (vertex.position.x > kBesideHead) furthestBack = std::min(furthestBack, vertex.position.z);
        EXPECT_LT(furthestBack, kEarFront) << item.Name() << " stops before her ear, with nothing to hold it on";
    }
}

enum class Worn { Whole, OnArms, OverArms };

// The item posed, in face units. On her arms: only the triangles of its trimmings, where sleeves are, that her upper
// arms carry beyond the seam of her shoulder, each vertex for the most part; over her arms, only those of them above
// the middle of her arm in the bind pose.
Shape PosedShape(const WardrobeItem& item, const BoneMatrices& skinning, Worn part = Worn::Whole) {
    Shape all;
    for (const Piece& piece : item.design.pieces)
        if (part == Worn::Whole || &piece == &item.design.pieces.front()) all += piece.shape();
    const auto onArm = [part](const ShapeVertex& vertex) {
        if (abs(vertex.position.x) < kShoulder.x - .004f) return false;
        if (part == Worn::OverArms && vertex.position.y < kShoulder.y) return false;
        float share = 0;
        for (int i = 0; i < 4; ++i)
            for (float side : kSides)
                for (Bone::Id part : {Bone::ShoulderMid, Bone::UpperArm})
                    if (vertex.weights.bones[i] == Sided(part, side)) share += vertex.weights.shares[i];
        return share > .5f;
    };
    if (part != Worn::Whole)
        std::erase_if(all.triangles, [&](glm::uvec3 t) {
            return !onArm(all.vertices[t.x]) || !onArm(all.vertices[t.y]) || !onArm(all.vertices[t.z]);
        });
    for (ShapeVertex& vertex : all.vertices) vertex.position = Posed(vertex.position, vertex.weights, skinning);
    return all.Moved(inverse(kFaceToDoll));
}

// Her arms out, hanging down and one raised.
const std::vector<std::pair<const char*, DollPose>>& ArmPoses() {
    static const ArmPose hanging{{.42f, -1, 0}, {.3f, -1, .1f}, {.3f, -1, .1f}},
        raised{{.7f, .7f, .1f}, {.3f, 1, .2f}, {.3f, 1, .2f}};
    static const std::vector<std::pair<const char*, DollPose>> poses{
        {"out", DollPose()}, {"down", {.arm = {hanging, hanging}}}, {"one raised", {.arm = {raised, hanging}}}};
    return poses;
}

// Whatever goes over her arms at the shoulder, a cape behind them or a bolero's sleeve round them, no puffed sleeve
// beneath pokes through it, with her arms out, hanging down or raised. Under a bolero, the puff's underside may press
// into her side at the armpit, hidden, but its gathers over the arm stay under the bolero.
TEST(Fit, PuffedSleevesStayUnderACapeOrABolero) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int sleeves = 0;
    for (const auto& [over, part] : {std::pair{"fur_004", Worn::OnArms}, {"fur_003", Worn::OverArms}})
        for (const auto& [name, pose] : ArmPoses()) {
            const BoneMatrices skinning = SkinningMatrices(Solve(pose));
            const Shape covering = PosedShape(wardrobe.Item(over), skinning);
            for (const WardrobeCategory& category : wardrobe.categories)
                for (const WardrobeItem& item : category.items)
                    if (item.row.Text("sleeves", "").find("puff") != std::string::npos) {
                        ++sleeves;
                        if (const int crossings = Crossings(covering, PosedShape(item, skinning, part)))
                            ADD_FAILURE() << item.Name() << " pokes through " << over << " with her arms " << name
                                          << " (" << crossings << " crossings)";
                    }
        }
    EXPECT_GE(sleeves, 30);
}

// A cape hangs from her shoulders and back, clear of her arms: in no clip does an arm pass through it, and it neither
// stretches nor stands out stiffly behind an arm that rises, as it would if the arm carried it. Only the arm from
// beyond her shoulder counts, where the cape has no business.
TEST_F(ArmsInEveryClip, PassClearOfACapeThatHangsFromHerBack) {
    constexpr int kEvery = 6;              // frames
    constexpr float kMostStretch = 1.25f;  // of any edge of its cloth longer than a face unit
    const Shape body = BodyShape();
    Shape arms = body.Keeping([&](glm::uvec3 triangle) {
        for (int i : {0, 1, 2})
            if (abs(body.vertices[triangle[i]].position.x) < kShoulder.x + .01f) return false;
        return true;
    });
    const WardrobeItem& cape = wardrobe->Item("fur_004");
    // Its cloth is of its own colour; the fur of its collar and hem is white.
    const auto ofCloth = [&](const ShapeVertex& vertex) {
        return distance(Vec3(vertex.color), cape.row.Tone("color")) < .01f;
    };
    const Shape unposed = PosedShape(cape, SkinningMatrices(BindPose()));
    int looked = 0, worst = 0;
    float mostStretch = 0;
    std::string where, stretchedWhere;
    for (const auto& [clip, poses] : *clips) {
        const Frames frames(clip.Seconds());
        for (int frame = 0; frame < frames.count; frame += kEvery) {
            const BoneMatrices skinning = SkinningMatrices(poses[frame]);
            Shape posedArms = arms;
            for (ShapeVertex& vertex : posedArms.vertices)
                vertex.position = Posed(vertex.position, vertex.weights, skinning);
            const Shape posed = PosedShape(cape, skinning);
            ++looked;
            if (const int crossings = Crossings(posed, posedArms.Moved(inverse(kFaceToDoll))); crossings > worst)
                worst = crossings, where = fmt::format("{} at {:.2f} s", clip.name, frames.Time(frame));
            for (glm::uvec3 triangle : posed.triangles)
                for (int i : {0, 1, 2}) {
                    const unsigned a = triangle[i], b = triangle[(i + 1) % 3];
                    if (!ofCloth(posed.vertices[a]) || !ofCloth(posed.vertices[b]) ||
                        distance(unposed.vertices[a].position, unposed.vertices[b].position) < 1)
                        continue;
                    const float stretch = distance(posed.vertices[a].position, posed.vertices[b].position) /
                                          distance(unposed.vertices[a].position, unposed.vertices[b].position);
                    if (stretch > mostStretch)
                        mostStretch = stretch,
                        stretchedWhere = fmt::format("{} at {:.2f} s", clip.name, frames.Time(frame));
                }
        }
    }
    EXPECT_GT(looked, 200);
    EXPECT_EQ(worst, 0) << "an arm passes through the cape in " << where;
    EXPECT_LT(mostStretch, kMostStretch) << "the cape stretches in " << stretchedWhere;
}

// A flutter sleeve stands out over her shoulder and is open under her arm. Cloth of it there would lie behind the
// side of her bodice, in the same colour, and from aside only a crease of outline would part the two.
TEST(Fit, FlutterSleevesLeaveHerUnderarmOpen) {
    constexpr float kArmUnderside = .013f;  // below the middle of her upper arm
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int sleeves = 0;
    for (const WardrobeCategory& category : wardrobe.categories)
        for (const WardrobeItem& item : category.items) {
            if (item.row.Text("sleeves", "") != "flutter") continue;
            ++sleeves;
            float lowest = 1;
            for (const ShapeVertex& vertex : BodiceTrimmings(item.row).vertices) {
                const Vec3 p = vertex.position;
                if (abs(p.x) > kShoulder.x && abs(p.x) < .08f && abs(p.z - kShoulder.z) < .006f && p.y > .45f)
                    lowest = std::min(lowest, p.y);
            }
            EXPECT_GT(lowest, kShoulder.y - kArmUnderside)
                << item.Name() << "'s sleeve hangs " << (kShoulder.y - lowest) * 1000
                << " thousandths under the middle of her arm";
        }
    EXPECT_GE(sleeves, 3);
}

// A flutter sleeve is cloth that falls from her shoulder over her arm. However her arm is raised, lowered or swung, its
// frill lies on the arm and not as a plate standing off it, and none of it folds back into the arm.
TEST_F(ArmsInEveryClip, CarryAFlutterSleeveAsClothOnTheArm) {
    constexpr float kPastSeam = .047f;  // the bodice ends at .042 on her arm
    constexpr float kMostStandOff = .0055f;
    int sleeves = 0;
    for (const WardrobeCategory& category : wardrobe->categories)
        for (const WardrobeItem& item : category.items) {
            if (item.row.Text("sleeves", "") != "flutter") continue;
            ++sleeves;
            std::vector<ShapeVertex> cloth;
            for (const ShapeVertex& vertex : BodiceTrimmings(item.row).vertices)
                if (abs(vertex.position.x) > kPastSeam && abs(vertex.position.x) < .08f) cloth.push_back(vertex);
            ASSERT_GT(cloth.size(), 50u);
            float furthest = 0, nearest = 1;
            std::string whereFurthest, whereNearest;
            // How far each vertex stands off the skin beneath it, both taken back along with her upper arm.
            const auto look = [&](const BoneMatrices& skinning, const std::string& when) {
                for (const ShapeVertex& vertex : cloth) {
                    const float side = SideOf(vertex.position.x);
                    const Mat4 toArm = inverse(skinning[Sided(Bone::UpperArm, side)]);
                    const auto fromAxis = [&](Vec3 posed) {
                        const Vec3 p = toArm * Vec4(posed, 1);
                        return length(Vec2(p.y - kShoulder.y, p.z - kShoulder.z - OvalAt(ArmRows(), abs(p.x)).z));
                    };
                    const Vec3 p = vertex.position;
                    const Oval section = OvalAt(ArmRows(), abs(p.x));
                    const float around = std::atan2((p.y - kShoulder.y) / section.halfWidth,
                                                    (p.z - kShoulder.z - section.z) / section.halfDepth);
                    const Vec3 skin = Sided(OnArm(around, abs(p.x)), side);
                    const float standOff = fromAxis(Posed(p, vertex.weights, skinning)) -
                                           fromAxis(Posed(skin, UpperBodyWeights(skin), skinning));
                    if (standOff > furthest) furthest = standOff, whereFurthest = when;
                    if (standOff < nearest) nearest = standOff, whereNearest = when;
                }
            };
            for (const auto& [name, pose] : ArmPoses()) look(SkinningMatrices(Solve(pose)), name);
            for (const auto& [clip, poses] : *clips) {
                const Frames frames(clip.Seconds());
                for (int frame = 0; frame < frames.count; frame += 6)
                    look(SkinningMatrices(poses[frame]), fmt::format("{} at {:.2f} s", clip.name, frames.Time(frame)));
            }
            EXPECT_LT(furthest, kMostStandOff) << item.Name() << "'s sleeve stands " << furthest * 1000
                                               << " thousandths off her arm in " << whereFurthest;
            EXPECT_GT(nearest, kHosieryEase) << item.Name() << "'s sleeve folds to " << nearest * 1000
                                             << " thousandths into her arm in " << whereNearest;
        }
    EXPECT_GE(sleeves, 1);
}

// The arms of glasses run back along her head and over her ear, where they rest: none stops short in the air before
// it, and none strays off the side of her head on the way.
TEST(Fit, GlassesArmsReachOverHerEars) {
    constexpr float kBehindEar = -12;  // in face units: the ear's middle is at a depth of 8
    constexpr float kOffHead = 30;
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("glasses_001")).items) {
        float furthestBack = 1e9f, furthestOut = -1e9f;
        for (const ShapeVertex& vertex : item.design.pieces.at(0).shape().Moved(inverse(kFaceToDoll)).vertices)
            if (const Vec3 p = vertex.position; p.x > 240 && p.z < 120) {
                furthestBack = std::min(furthestBack, p.z);
                furthestOut = std::max(furthestOut, p.x - SliceOfHead(p.y).halfWidth);
            }
        EXPECT_LT(furthestBack, kBehindEar) << item.Name() << "'s arms stop before her ears";
        EXPECT_LT(furthestOut, kOffHead) << item.Name() << "'s arms stand off her head";
    }
}

// From the frame to her ear, each arm of the glasses runs on the side of her head, where it is seen joining the rim,
// and never sinks under her skin on the way.
TEST(Fit, GlassesArmsRunOverHerTemples) {
    constexpr float kBehindRims = 220;  // in face units: a rim bends back round her temple to a depth of 225
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("glasses_001")).items) {
        float deepest = 0;
        int beside = 0;
        for (const ShapeVertex& vertex : item.design.pieces.at(0).shape().Moved(inverse(kFaceToDoll)).vertices)
            if (const Vec3 p = vertex.position; p.x > 240 && p.z > kEarTop.z + 20 && p.z < kBehindRims) {
                const Vec3 out = p - kScalpCentre;
                deepest = std::max(deepest, distance(ScalpTowards(out, 0), kScalpCentre) - length(out));
                ++beside;
            }
        EXPECT_GT(beside, 0) << item.Name() << " has no arms beside her head";
        EXPECT_LT(deepest, 2) << item.Name() << "'s arms sink " << deepest << " face units under her temple";
    }
}

// The lenses of glasses sit just clear of her lashes, however they curl, and not a finger's width before her eyes.
TEST(Fit, GlassesSitJustClearOfHerLashes) {
    constexpr float kClearOfLashes = 2, kFurthestBeforeEye = 25;  // in face units
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    std::vector<Vec3> lashes;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("eyelash_001")).items)
        for (const Piece& piece : item.design.pieces)
            for (const ShapeVertex& vertex : piece.shape().Moved(inverse(kFaceToDoll)).vertices)
                lashes.push_back(vertex.position);
    ASSERT_FALSE(lashes.empty());
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("glasses_001")).items) {
        const Shape lens = item.design.pieces.at(1).shape().Moved(inverse(kFaceToDoll));
        float beforeEye = 1e9f, clearance = 1e9f, overSkin = 1e9f;
        for (const ShapeVertex& vertex : lens.vertices)
            overSkin = std::min(overSkin, vertex.position.z - FaceDepth(Vec2(vertex.position)));
        for (glm::uvec3 triangle : lens.triangles) {
            const Vec3 a = lens.vertices[triangle.x].position, b = lens.vertices[triangle.y].position,
                       c = lens.vertices[triangle.z].position;
            // The lens's depth at a point seen from ahead, if the triangle covers it.
            const auto depthAt = [&](Vec2 p) -> std::optional<float> {
                const Vec2 ab = Vec2(b - a), ac = Vec2(c - a), ap = p - Vec2(a);
                const float area = ab.x * ac.y - ab.y * ac.x;
                if (abs(area) < 1e-6f) return std::nullopt;
                const float s = (ap.x * ac.y - ap.y * ac.x) / area, t = (ab.x * ap.y - ab.y * ap.x) / area;
                if (s < 0 || t < 0 || s + t > 1) return std::nullopt;
                return a.z + s * (b.z - a.z) + t * (c.z - a.z);
            };
            if (const auto depth = depthAt({kEyeX, 0})) beforeEye = *depth - FaceDepth({kEyeX, 0});
            for (Vec3 lash : lashes)
                if (const auto depth = depthAt(Vec2(lash))) clearance = std::min(clearance, *depth - lash.z);
        }
        EXPECT_LT(beforeEye, kFurthestBeforeEye) << item.Name() << " stand " << beforeEye << " before her eyes";
        EXPECT_GT(clearance, kClearOfLashes) << item.Name() << " come within " << clearance << " of her lashes";
        EXPECT_GT(overSkin, kClearOfLashes) << item.Name() << " come within " << overSkin << " of her skin";
    }
}

// Turned three quarters away, she shows the far rim of her glasses within the outline of her face, and not past it
// in the air beside her cheek.
TEST(Fit, GlassesStayWithinHerFaceTurnedAway) {
    constexpr float kInside = 0, kRimReach = 270;  // in face units
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const Shape face = wardrobe.Item("face").design.pieces.at(0).shape().Moved(inverse(kFaceToDoll));
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("glasses_001")).items)
        for (float degrees : {25.f, 35.f}) {
            const float turn = glm::radians(degrees);
            const auto across = [&](Vec3 p) { return p.x * cos(turn) + p.z * sin(turn); };  // +x turned away
            // How far across her face reaches, seen so, at the height y.
            const auto outline = [&](float y) {
                float furthest = -1e9f;
                for (glm::uvec3 triangle : face.triangles)
                    for (int i = 0; i < 3; ++i) {
                        const Vec3 a = face.vertices[triangle[i]].position,
                                   b = face.vertices[triangle[(i + 1) % 3]].position;
                        if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
                        furthest = std::max(furthest, across(mix(a, b, (y - a.y) / (b.y - a.y))));
                    }
                return furthest;
            };
            float worst = -1e9f;
            for (const ShapeVertex& vertex : item.design.pieces.at(0).shape().Moved(inverse(kFaceToDoll)).vertices)
                // The far rim, not the arm that lies on the side of her head behind it.
                if (const Vec3 p = vertex.position; p.x > kEyeX && p.x < kRimReach && p.z > 150)
                    worst = std::max(worst, across(p) - outline(p.y));
            EXPECT_LT(worst, -kInside) << item.Name() << " turned " << degrees << " degrees away show their far rim "
                                       << worst << " past her face";
        }
}

// A flared trouser leg leaves room round her shoe, between her legs too, so that in no clip does a lifted or pointed
// foot take the shoe, its charm or its shaft through the hem and out of the cloth. A leg that is gathered tight at her
// ankle, leggings or balloons, goes over the ribbons and straps of a shoe, which never show through it or its cuff.
// Boots are not worn with wide legs, and go over leggings.
TEST(Fit, ShoesStayUnderEveryLongHemInEveryClip) {
    constexpr size_t kEvery = 4;    // frames
    constexpr float kBelow = .12f;  // the part of a trouser leg near the shoe
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    std::vector<std::pair<const WardrobeItem*, Shape>> trousers, shoes;
    // What is on her right.
    const auto whole = [](const WardrobeItem& item, float below) {
        Shape shape;
        for (const Piece& piece : item.design.pieces) shape += piece.shape();
        return shape.Keeping([&](glm::uvec3 t) {
            const Vec3 a = shape.vertices[t.x].position, b = shape.vertices[t.y].position,
                       c = shape.vertices[t.z].position;
            return std::min({a.y, b.y, c.y}) < below && std::min({a.x, b.x, c.x}) > 0;
        });
    };
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("pants_001")).items)
        if (Shape legs = whole(item, kBelow); !legs.triangles.empty()) trousers.emplace_back(&item, std::move(legs));
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("shoes_001")).items)
        if (!item.row.Text("style").ends_with("boot")) shoes.emplace_back(&item, whole(item, 1));
    ASSERT_GE(shoes.size(), 4u);
    ASSERT_GE(trousers.size(), 3u);
    const auto posed = [](Shape shape, const BoneMatrices& skinning) {
        for (ShapeVertex& vertex : shape.vertices) vertex.position = Posed(vertex.position, vertex.weights, skinning);
        return shape;
    };
    std::map<std::string, std::string> through;
    const Choreography choreography = Choreography::FromFolder("content/motion");
    for (const Phrase& clip : choreography.Clips()) {
        const std::vector<LocalPose> poses = PosesOf(clip);
        const Frames frames(clip.Seconds());
        for (size_t frame = 0; frame < poses.size(); frame += kEvery) {
            const BoneMatrices skinning = SkinningMatrices(poses[frame]);
            for (const auto& [pair, legs] : trousers) {
                const Shape cloth = posed(legs, skinning);
                for (const auto& [shoe, leather] : shoes)
                    if (const std::string what = pair->Name() + " with " + shoe->Name();
                        !through.contains(what) && Crossings(cloth, posed(leather, skinning)) > 0)
                        through[what] = fmt::format("{} at {:.2f} s", clip.name, frames.Time(int(frame)));
            }
        }
    }
    for (const auto& [what, where] : through)
        ADD_FAILURE() << "a shoe goes through the hem of " << what << " in " << where;
}

// A thick tail shows its whole outline, so rows crowd where it bends: from the tie over its arch and down past her
// cheek, each turns it by as little as the next, and no bend shows as a corner in a close-up.
// A stocking's foot turns with her skin, and a boot's with its firmer shaft; over the front of her instep the boot
// turns as far as she does, so that no print of the stocking shows there as she points or lifts her foot.
TEST(Fit, ABootHidesTheInstepOfEveryStockingInEveryClip) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    std::vector<const WardrobeItem*> boots, stockings;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("shoes_001")).items)
        if (item.row.Text("style").ends_with("boot")) boots.push_back(&item);
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("stockings_001")).items)
        stockings.push_back(&item);
    ASSERT_FALSE(boots.empty());
    std::vector<BoneMatrices> frames{SkinningMatrices(BindPose())};
    const Choreography choreography = Choreography::FromFolder("content/motion");
    for (const Phrase& clip : choreography.Clips()) {
        const std::vector<LocalPose> poses = PosesOf(clip);
        for (size_t frame = 0; frame < poses.size(); frame += 31) frames.push_back(SkinningMatrices(poses[frame]));
    }
    constexpr float kReach = .003f;
    for (const WardrobeItem* boot : boots) {
        Shape leather;
        for (const Piece& piece : boot->design.pieces) leather += piece.shape();
        for (const WardrobeItem* stocking : stockings) {
            std::vector<ShapeVertex> instep;
            for (const ShapeVertex& vertex : stocking->design.pieces[0].shape().vertices)
                if (vertex.position.y > .012f && vertex.position.y < .06f && vertex.position.z > .004f)
                    instep.push_back(vertex);
            ASSERT_FALSE(instep.empty()) << stocking->Name();
            float least = INFINITY;
            for (const BoneMatrices& skinning : frames) {
                std::vector<Vec3> points;
                for (const ShapeVertex& vertex : leather.vertices)
                    points.push_back(Posed(vertex.position, vertex.weights, skinning));
                for (const ShapeVertex& vertex : instep) {
                    const Vec3 p = Posed(vertex.position, vertex.weights, skinning);
                    const Vec3 out =
                        normalize(Posed(vertex.position + vertex.normal * .001f, vertex.weights, skinning) - p);
                    // How far out the boot lies along her normal, or, where it lies within, how far in.
                    std::optional<float> room;
                    for (glm::uvec3 triangle : leather.triangles) {
                        // The other boot, which may come close in a turn, and a cuff, which stands round the shaft
                        // and into it, are other tests'.
                        const float x = (leather.vertices[triangle.x].position.x +
                                         leather.vertices[triangle.y].position.x +
                                         leather.vertices[triangle.z].position.x) /
                                        3,
                                    own = std::copysign(kHip.x, vertex.position.x);
                        if (std::abs(x - own) > std::abs(x + own) ||
                            std::max({leather.vertices[triangle.x].position.y, leather.vertices[triangle.y].position.y,
                                      leather.vertices[triangle.z].position.y}) > .07f)
                            continue;
                        Vec2 place;
                        float along = 0;
                        if (glm::intersectRayTriangle(p - out * kReach, out, points[triangle.x], points[triangle.y],
                                                      points[triangle.z], place, along) &&
                            along > 0 && along < 2 * kReach && (!room || std::abs(along - kReach) < std::abs(*room)))
                            room = along - kReach;
                    }
                    if (room) least = std::min(least, *room);
                }
            }
            EXPECT_GT(least, 0.f) << stocking->Name() << " comes out through " << boot->Name();
        }
    }
}

TEST(Fit, ATailTurnsEvenlyFromRowToRow) {
    const std::vector<Vec3> core{{290, 300, -40},   {400, 300, -60},   {500, 180, -80},   {510, -20, -100},
                                 {450, -220, -130}, {440, -400, -160}, {520, -510, -170}, {615, -460, -170}};
    constexpr int kRidges = 5, kRows = 22, kColumns = kRidges * 3;
    const Shape tail = TwistedTail(core, {40, 78, 118, 128, 106, 76, 42, 0}, kRidges, kRows);
    ASSERT_EQ(tail.vertices.size(), size_t((kRows + 1) * (kColumns + 1)));
    std::vector<Vec3> middles;
    for (int row = 0; row <= kRows; ++row) {
        Vec3 sum(0);
        for (int column = 0; column < kColumns; ++column) sum += tail.vertices[row * (kColumns + 1) + column].position;
        middles.push_back(sum / float(kColumns));
    }
    float sharpest = 0;
    for (int row = 1; row < kRows; ++row)
        if (middles[row].y > -330) {  // within the close-up
            const Vec3 before = normalize(middles[row] - middles[row - 1]),
                       after = normalize(middles[row + 1] - middles[row]);
            sharpest = std::max(sharpest, glm::degrees(std::acos(std::clamp(dot(before, after), -1.f, 1.f))));
        }
    EXPECT_LT(sharpest, 15);
}

}  // namespace
}  // namespace lark::bake
