/*
 * Turns table rows into models made of lathed parts, with one job and one .glb file for each row.
 * Every value in a row describes a part: PartOf reads its profile, Rounded softens the corners,
 * and Lathe spins it into a shape. ModelOf gathers the parts into a single mesh. This happens when
 * the job runs, on the row copied into its lambda, so a bad profile fails there and not during
 * planning.
 */
#include "bake/props/PropJobs.h"

#include "bake/core/Files.h"
#include "bake/doll/mesh/Shape.h"
#include "bake/wardrobe/Table.h"
#include "engine/assets/Model.h"

namespace lark::bake {
namespace {

constexpr int kSegments = 24;
constexpr float kLargestBevel = 9;

// Cuts each corner by replacing a segment with two points on it, up to 9 from its ends but at most
// a quarter of its length: a segment of 90 keeps 9 to 81, one of 20 keeps 5 to 15. The profile's
// two ends stay put. A point given twice makes a segment without length, so the outline still
// passes through that corner.
std::vector<Vec2> Rounded(const std::vector<Vec2>& profile) {
    std::vector rounded{profile.front()};
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 from = profile[i - 1], way = profile[i] - from;
        const float cut = std::min(.25f, kLargestBevel / length(way));
        rounded.insert(rounded.end(), {from + way * cut, from + way * (1 - cut)});
    }
    rounded.push_back(profile.back());
    return rounded;
}

// "colour [slant], radius z, radius z, ..." A slant cuts the part's first end askew.
Shape PartOf(const Row& row, const std::string& key) {
    const auto groups = row.Groups(key);
    if (groups.size() < 3) row.Fail("has too short a profile for " + key);
    std::vector<Vec2> profile;
    for (size_t i = 1; i < groups.size(); ++i)
        profile.emplace_back(row.ToNumber(groups[i].at(0)), row.ToNumber(groups[i].at(1)));
    const float first = profile.front().y, last = profile.back().y;
    const float slant = groups[0].size() > 1 ? row.ToNumber(groups[0][1]) : 0;

    Shape part = Lathe(Rounded(Rounded(profile)), row.ToTone(groups[0].at(0)), kSegments);
    // The shift fades from the first end to the last. With slant .5 and ends at 0 and 10, a vertex
    // at x = 4 moves by 2 at the first end, 1 halfway and 0 at the last. The ends must differ in z
    // even when the slant is 0, because their distance divides.
    for (ShapeVertex& vertex : part.vertices)
        vertex.position.z += slant * vertex.position.x * (last - vertex.position.z) / (last - first);
    part.SmoothNormals();
    return part;
}

// The first material has the parts whose names start with "product", which the game colours.
Model ModelOf(const Row& row) {
    const auto mesh = std::make_shared<Mesh>("Prop");
    mesh->subMeshes.resize(2);
    for (const auto& [key, value] : row.Values()) {
        const Shape part = PartOf(row, key);
        // Taken before this part's vertices are added, as its triangles count from 0 and must be
        // moved past those of earlier parts.
        const glm::uvec3 first(mesh->vertices.size());
        for (const ShapeVertex& vertex : part.vertices)
            mesh->vertices.push_back({vertex.position, vertex.normal, vertex.flow, vertex.uv, vertex.color});
        std::vector<uint32_t>& indices = mesh->subMeshes[key.starts_with("product") ? 0 : 1];
        for (const glm::uvec3& triangle : part.triangles)
            indices.insert(indices.end(), {first.x + triangle.x, first.y + triangle.y, first.z + triangle.z});
    }
    // A prop with parts of one kind only keeps a single sub-mesh, so without a "product" part the
    // others come first.
    std::erase_if(mesh->subMeshes, [](const auto& indices) { return indices.empty(); });
    Model model(row.Name());
    model.nodes.push_back({.name = "Prop", .mesh = mesh});
    model.nodes.back().materials.assign(mesh->subMeshes.size(), {"Doll/Gloss"});
    return model;
}

}  // namespace

void AddPropJobs(Plan& plan) {
    for (const fs::path& table : FilesBelow(plan.Content("props"), ".ini")) {
        for (const Row& row : ReadTable(table)) {
            const std::string output = "resources/Prop/" + row.Name() + ".glb";
            plan.Add({.name = "prop/" + row.Name(),
                      .inputs = {table},
                      .code = {"tools/bake/props", "tools/bake/doll/mesh"},
                      .key = row.Name(),
                      .outputs = {output},
                      .run = [=](JobOutput& out) { out.Write(output, WriteGltf(ModelOf(row))); }});
        }
    }
}

}  // namespace lark::bake
