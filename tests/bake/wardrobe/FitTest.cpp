#include <gmock/gmock.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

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

}  // namespace
}  // namespace lark::bake
