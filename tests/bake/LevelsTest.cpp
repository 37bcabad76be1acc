#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "bake/doll/mesh/Levels.h"
#include "bake/doll/rig/DollPose.h"
#include "bake/doll/rig/Skeleton.h"
#include "bake/motion/ClipBaker.h"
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

// A mesh's vertices in a pose, each with its normal.
struct Posed {
    std::vector<Vec3> points, normals;
};

Posed Pose(const Mesh& mesh, const BoneMatrices& skinning) {
    std::vector<int> bones;
    for (const std::string& name : mesh.boneNames)
        bones.push_back(int(std::ranges::find(Skeleton(), name, &BoneInfo::name) - Skeleton().begin()));
    Posed posed;
    for (const Vertex& vertex : mesh.vertices) {
        Mat4 blend(0);
        for (int i = 0; i < 4; ++i) blend += skinning[bones[vertex.bones[i]]] * vertex.weights[i];
        posed.points.push_back(Vec3(blend * Vec4(vertex.position, 1)));
        posed.normals.push_back(glm::normalize(glm::mat3(blend) * vertex.normal));
    }
    return posed;
}

struct Probe {
    Vec3 point, normal;
};

// The vertices of the triangles, and their middles, each with its normal.
std::vector<Probe> ProbesOf(const Posed& mesh, const std::vector<uint32_t>& triangles) {
    std::vector<Probe> probes;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        Probe middle{Vec3(0), Vec3(0)};
        for (int corner = 0; corner < 3; ++corner) {
            const uint32_t vertex = triangles[i + corner];
            probes.push_back({mesh.points[vertex], mesh.normals[vertex]});
            middle.point += mesh.points[vertex] / 3.f;
            middle.normal += mesh.normals[vertex];
        }
        probes.push_back({middle.point, glm::normalize(middle.normal)});
    }
    return probes;
}

// Triangles sorted into cubes, so that a probe meets only those near it.
class Facets {
public:
    static constexpr float kCube = .01f;

    Facets(const Posed& mesh, const std::vector<uint32_t>& triangles) : mMesh(mesh), mTriangles(triangles) {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            Vec3 low(INFINITY), high(-INFINITY);
            for (int corner = 0; corner < 3; ++corner) {
                low = glm::min(low, mesh.points[triangles[i + corner]]);
                high = glm::max(high, mesh.points[triangles[i + corner]]);
            }
            const glm::ivec3 from = CubeOf(low - kCube / 4), to = CubeOf(high + kCube / 4);
            for (int x = from.x; x <= to.x; ++x)
                for (int y = from.y; y <= to.y; ++y)
                    for (int z = from.z; z <= to.z; ++z) mCubes[{x, y, z}].push_back(i);
        }
    }

    // How far along its normal from the probe the nearest triangle lies, within a quarter of a cube either way.
    std::optional<float> Along(const Probe& probe) const {
        const glm::ivec3 cube = CubeOf(probe.point);
        const auto found = mCubes.find({cube.x, cube.y, cube.z});
        if (found == mCubes.end()) return {};
        std::optional<float> nearest;
        for (size_t i : found->second) {
            const Vec3 a = mMesh.points[mTriangles[i]], b = mMesh.points[mTriangles[i + 1]],
                       c = mMesh.points[mTriangles[i + 2]];
            const Vec3 ab = b - a, ac = c - a, p = glm::cross(probe.normal, ac);
            const float determinant = glm::dot(ab, p);
            if (std::abs(determinant) < 1e-12f) continue;
            const Vec3 s = probe.point - a, q = glm::cross(s, ab);
            const float u = glm::dot(s, p) / determinant, v = glm::dot(probe.normal, q) / determinant;
            if (u < 0 || v < 0 || u + v > 1) continue;
            const float t = glm::dot(ac, q) / determinant;
            if (std::abs(t) <= kCube / 4 && (!nearest || std::abs(t) < std::abs(*nearest))) nearest = t;
        }
        return nearest;
    }

private:
    static glm::ivec3 CubeOf(Vec3 p) { return glm::ivec3(glm::floor(p / kCube)); }

    const Posed& mMesh;
    const std::vector<uint32_t>& mTriangles;
    std::map<std::tuple<int, int, int>, std::vector<size_t>> mCubes;
};

// Hosiery and gloves lie closest over her skin, cloth over hosiery. Whichever level of each is drawn, since a
// figure's meshes choose theirs apart, and in every clip, every point of the one underneath stays under the other and
// every point of the one on top over it, wherever their full meshes lie apart.
TEST(Levels, ALayerWornTightOverAnotherCoversItAtEveryLevelOfEitherInEveryClip) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    std::vector<BoneMatrices> frames{SkinningMatrices(BindPose())};
    const Choreography choreography = Choreography::FromFolder("content/motion");
    for (const Phrase& clip : choreography.Clips()) {
        const std::vector<LocalPose> poses = PosesOf(clip);
        for (size_t frame = 0; frame < poses.size(); frame += 61) frames.push_back(SkinningMatrices(poses[frame]));
    }
    constexpr float kApart = .0004f, kSameLayer = .0015f, kLeastRoom = .0001f;
    struct Case {
        std::string under, over;
    };
    for (const auto& [under, over] :
         {Case{"body", "stockings_004"}, Case{"body", "stockings_001"}, Case{"body", "glove_001"},
          Case{"body", "tops_004"}, Case{"stockings_004", "pants_003"}}) {
        const auto inner = LeveledMeshOf(wardrobe.Item(under)), outer = LeveledMeshOf(wardrobe.Item(over));
        const auto innerLevels = EveryLevel(*inner), outerLevels = EveryLevel(*outer);
        std::map<std::pair<size_t, size_t>, std::pair<float, std::string>> least;
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            const Posed innerPosed = Pose(*inner, frames[frame]), outerPosed = Pose(*outer, frames[frame]);
            std::vector<Facets> innerSurfaces, outerSurfaces;
            for (const auto& level : innerLevels) innerSurfaces.emplace_back(innerPosed, level);
            for (const auto& level : outerLevels) outerSurfaces.emplace_back(outerPosed, level);
            // Where the full meshes lie apart along the probe's normal, how far from the probe the full mesh of the
            // other layer lies, so that what the probe meets there is known to be that layer and not, say, her
            // other leg.
            const auto full = [&](const Probe& probe, bool fromInner) -> std::optional<float> {
                const auto in = innerSurfaces[0].Along(probe), out = outerSurfaces[0].Along(probe);
                if (!in || !out || *out - *in < kApart) return {};
                return fromInner ? *out : *in;
            };
            const auto same = [](std::optional<float> full, std::optional<float> t) {
                return full && t && std::abs(*t - *full) < kSameLayer;
            };
            for (size_t i = 0; i < innerLevels.size(); ++i)
                for (size_t o = 0; o < outerLevels.size(); ++o) {
                    auto& closest = least.try_emplace({i, o}, INFINITY, "").first->second;
                    const auto note = [&](float t) {
                        if (t < closest.first) closest = {t, " in frame " + std::to_string(frame)};
                    };
                    for (const Probe& probe : ProbesOf(innerPosed, innerLevels[i]))
                        if (const auto t = outerSurfaces[o].Along(probe); same(full(probe, true), t)) note(*t);
                    for (const Probe& probe : ProbesOf(outerPosed, outerLevels[o]))
                        if (const auto t = innerSurfaces[i].Along(probe); same(full(probe, false), t)) note(-*t);
                }
        }
        for (const auto& [levels, closest] : least)
            EXPECT_GT(closest.first, kLeastRoom) << over << " at level " << levels.second << " over " << under
                                                 << " at level " << levels.first << closest.second;
    }
}

}  // namespace
}  // namespace lark::bake
