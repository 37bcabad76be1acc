#include <gmock/gmock.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "bake/doll/figure/Body.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/hair/Headband.h"
#include "bake/motion/ClipBaker.h"
#include "bake/wardrobe/Wardrobe.h"
#include "bake/wardrobe/garments/Cutting.h"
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

// Every skirt in the wardrobe with its sash and bows, posed in every clip, and her hands, which must keep clear of
// them.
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
    std::vector<ShapeVertex> hands;
    for (const ShapeVertex& vertex : BodyShape().vertices) {
        float carried = 0;
        for (int i = 0; i < 4; ++i)
            for (float side : kSides)
                for (Bone::Id part : {Bone::Hand, Bone::Fingers, Bone::FingerTip})
                    if (vertex.weights.bones[i] == Sided(part, side)) carried += vertex.weights.shares[i];
        if (carried > .5f) hands.push_back(vertex);
    }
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

}  // namespace
}  // namespace lark::bake
