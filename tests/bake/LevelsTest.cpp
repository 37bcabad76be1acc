#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bake/doll/mesh/Levels.h"
#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {
namespace {

using Edge = std::pair<Vec3, Vec3>;

// Half a pixel where she is as large as in a dance.
constexpr float kDanceError = .001f;

struct ByPlace {
    bool operator()(Vec3 a, Vec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
    bool operator()(const Edge& a, const Edge& b) const {
        return (*this)(a.first, b.first) || (!(*this)(b.first, a.first) && (*this)(a.second, b.second));
    }
};

// The edges that only one triangle has, such as a hem's, told by where their ends lie so that texture seams, where a
// place has two vertices, do not count.
std::set<Edge, ByPlace> OpenEdges(const Mesh& mesh, const std::vector<uint32_t>& triangles) {
    std::map<Edge, int, ByPlace> uses;
    for (size_t i = 0; i < triangles.size(); i += 3)
        for (int corner = 0; corner < 3; ++corner) {
            Vec3 a = mesh.vertices[triangles[i + corner]].position,
                 b = mesh.vertices[triangles[i + (corner + 1) % 3]].position;
            if (ByPlace()(b, a)) std::swap(a, b);
            if (a != b) ++uses[{a, b}];
        }
    std::set<Edge, ByPlace> open;
    for (const auto& [edge, count] : uses)
        if (count == 1) open.insert(edge);
    return open;
}

float AreaOf(const Mesh& mesh, const std::vector<uint32_t>& triangles) {
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = mesh.vertices[triangles[i]].position, b = mesh.vertices[triangles[i + 1]].position,
                   c = mesh.vertices[triangles[i + 2]].position;
        area += glm::length(glm::cross(b - a, c - a)) / 2;
    }
    return area;
}

// On shipped pieces of each kind: a body with morphs, a face, hair, a skirt with hems, shoes and a gown.
TEST(Levels, ACoarserLevelKeepsEveryVertexEdgeAndSubMeshAndAboutTheSurface) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const std::set<std::string> names{"body", "face", "hair_003", "skirt_001", "shoes_004", "dress_018"};
    int tried = 0;
    for (const WardrobeCategory& category : wardrobe.categories)
        for (const WardrobeItem& item : category.items) {
            if (!names.contains(item.Name())) continue;
            ++tried;
            const auto mesh = MeshOf(item);
            const std::vector<Vertex> vertices = mesh->vertices;
            const size_t morphs = mesh->morphs.size(), bones = mesh->boneNames.size();
            AddLevels(*mesh);
            ASSERT_FALSE(mesh->levels.empty()) << item.Name();
            // The vertices, and so every weight, bone and morph, are the mesh's own.
            EXPECT_EQ(mesh->vertices.size(), vertices.size());
            EXPECT_EQ(mesh->morphs.size(), morphs);
            EXPECT_EQ(mesh->boneNames.size(), bones);

            float error = 0;
            size_t before = SIZE_MAX;
            for (const MeshLevel& level : mesh->levels) {
                EXPECT_GE(level.error, error) << item.Name();
                error = level.error;
                ASSERT_EQ(level.subMeshes.size(), mesh->subMeshes.size());
                size_t count = 0;
                for (size_t i = 0; i < level.subMeshes.size(); ++i) {
                    const auto &coarse = level.subMeshes[i], &own = mesh->subMeshes[i];
                    count += coarse.size() / 3;
                    ASSERT_EQ(coarse.size() % 3, 0u);
                    EXPECT_TRUE(std::ranges::all_of(coarse, [&](uint32_t v) { return v < vertices.size(); }));
                    EXPECT_EQ(coarse.empty(), own.empty()) << item.Name() << " sub-mesh " << i;
                    EXPECT_EQ(OpenEdges(*mesh, coarse), OpenEdges(*mesh, own)) << item.Name() << " sub-mesh " << i;
                    // Down to the levels that a dance draws, folds and gathers keep their depth: only the tightest
                    // curls of a ribbon flatten a little.
                    if (level.error <= kDanceError)
                        EXPECT_NEAR(AreaOf(*mesh, coarse), AreaOf(*mesh, own), .06f * AreaOf(*mesh, own))
                            << item.Name() << " sub-mesh " << i << " at an error of " << level.error;
                }
                EXPECT_LT(count, before) << item.Name();
                before = count;
            }
        }
    EXPECT_EQ(tried, int(names.size()));
}

}  // namespace
}  // namespace lark::bake
