#include <gtest/gtest.h>

#include <map>
#include <optional>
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

// The drawn triangles of each of a mesh's levels, the full mesh's first.
std::vector<std::vector<uint32_t>> EveryLevel(const Mesh& mesh) {
    std::vector<std::vector<uint32_t>> levels(1 + mesh.levels.size());
    for (size_t level = 0; level < levels.size(); ++level)
        for (size_t i = 0; i < mesh.subMeshes.size(); ++i) {
            const auto& triangles = level == 0 ? mesh.subMeshes[i] : mesh.levels[level - 1].subMeshes[i];
            levels[level].insert(levels[level].end(), triangles.begin(), triangles.end());
        }
    return levels;
}

struct Probe {
    Vec3 point, normal;
};

// The vertices of the triangles, and their middles, each with its normal.
std::vector<Probe> ProbesOf(const Mesh& mesh, const std::vector<uint32_t>& triangles) {
    std::vector<Probe> probes;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        Probe middle{Vec3(0), Vec3(0)};
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = mesh.vertices[triangles[i + corner]];
            probes.push_back({vertex.position, vertex.normal});
            middle.point += vertex.position / 3.f;
            middle.normal += vertex.normal;
        }
        probes.push_back({middle.point, glm::normalize(middle.normal)});
    }
    return probes;
}

// How far along its normal from the probe the nearest of the triangles lies, within `reach` either way.
std::optional<float> Along(const Probe& probe, const Mesh& mesh, const std::vector<uint32_t>& triangles, float reach) {
    std::optional<float> nearest;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = mesh.vertices[triangles[i]].position, b = mesh.vertices[triangles[i + 1]].position,
                   c = mesh.vertices[triangles[i + 2]].position;
        if (glm::any(glm::lessThan(probe.point + reach, glm::min(a, glm::min(b, c)))) ||
            glm::any(glm::greaterThan(probe.point - reach, glm::max(a, glm::max(b, c)))))
            continue;
        const Vec3 ab = b - a, ac = c - a, p = glm::cross(probe.normal, ac);
        const float determinant = glm::dot(ab, p);
        if (std::abs(determinant) < 1e-12f) continue;
        const Vec3 s = probe.point - a, q = glm::cross(s, ab);
        const float u = glm::dot(s, p) / determinant, v = glm::dot(probe.normal, q) / determinant;
        if (u < 0 || v < 0 || u + v > 1) continue;
        const float t = glm::dot(ac, q) / determinant;
        if (std::abs(t) <= reach && (!nearest || std::abs(t) < std::abs(*nearest))) nearest = t;
    }
    return nearest;
}

// Hosiery and gloves lie closest over her skin, cloth over hosiery: whichever level of each is drawn, and a figure's
// meshes choose theirs apart, every point of the one underneath stays under the other, and every point of the one on
// top over it, wherever their full meshes lie apart.
TEST(Levels, ALayerWornTightOverAnotherCoversItAtEveryLevelOfEither) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    constexpr float kReach = .0025f, kApart = .0004f, kLeastRoom = .0001f;
    struct Case {
        std::string under, over;
    };
    for (const auto& [under, over] :
         {Case{"body", "stockings_004"}, Case{"body", "stockings_001"}, Case{"body", "glove_001"},
          Case{"body", "tops_004"}, Case{"stockings_004", "pants_003"}}) {
        const auto inner = LeveledMeshOf(wardrobe.Item(under)), outer = LeveledMeshOf(wardrobe.Item(over));
        const auto innerLevels = EveryLevel(*inner), outerLevels = EveryLevel(*outer);
        // How far the full meshes lie apart along the probe's normal, if both lie within reach.
        const auto room = [&](const Probe& probe) -> std::optional<float> {
            const auto in = Along(probe, *inner, innerLevels[0], kReach),
                       out = Along(probe, *outer, outerLevels[0], kReach);
            if (!in || !out) return {};
            return *out - *in;
        };
        for (size_t i = 0; i < innerLevels.size(); ++i)
            for (size_t o = 0; o < outerLevels.size(); ++o) {
                float least = INFINITY;
                int met = 0;
                for (const Probe& probe : ProbesOf(*inner, innerLevels[i])) {
                    const auto full = room(probe);
                    if (!full || *full < kApart) continue;
                    if (const auto t = Along(probe, *outer, outerLevels[o], kReach)) least = std::min(least, *t), ++met;
                }
                for (const Probe& probe : ProbesOf(*outer, outerLevels[o])) {
                    const auto full = room(probe);
                    if (!full || *full < kApart) continue;
                    if (const auto t = Along(probe, *inner, innerLevels[i], kReach))
                        least = std::min(least, -*t), ++met;
                }
                EXPECT_GT(met, 100) << over << " over " << under;
                EXPECT_GT(least, kLeastRoom) << over << " at level " << o << " over " << under << " at level " << i;
            }
    }
}

}  // namespace
}  // namespace lark::bake
