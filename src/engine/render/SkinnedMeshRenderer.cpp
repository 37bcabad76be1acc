/*
 * Shapes a mesh by its morph channels and places it by its bones. Collect hands the shaped mesh
 * and world matrices to the draw list, while Bake and PosedPoints skin the same shape on the
 * processor with matrices in the object's own space. Pose and Shaped need a mesh, so the public
 * methods check for one before they call them.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <charconv>

#include "engine/render/DrawList.h"
#include "engine/render/Skinning.h"

namespace lark {
namespace {

void AddScaled(std::vector<Vertex>& vertices, Vec3 Vertex::*member, const std::vector<Vec3>& deltas, float amount) {
    for (size_t i = 0; i < std::min(vertices.size(), deltas.size()); ++i) vertices[i].*member += deltas[i] * amount;
}

}  // namespace

int SkinnedMeshRenderer::MorphCount() const { return SharedMesh() ? int(SharedMesh()->morphs.size()) : 0; }

float SkinnedMeshRenderer::MorphPercent(int channel) const {
    // The percentages may be fewer than the morphs until one is set, or more after a change of
    // mesh.
    return channel >= 0 && channel < std::min(MorphCount(), int(mMorphPercents.size())) ? mMorphPercents[channel] : 0;
}

void SkinnedMeshRenderer::SetMorphPercent(int channel, float percent) {
    if (channel < 0 || channel >= MorphCount()) return;
    mMorphPercents.resize(MorphCount());
    mMorphPercents[channel] = percent;
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::Bake() const {
    auto baked = std::make_shared<Mesh>(Name());
    if (!SharedMesh()) return baked;
    // Skin keeps the number and order of the vertices, so the source's subMeshes still fit.
    baked->vertices = Skin(Shaped().vertices, LocalPose());
    baked->subMeshes = SharedMesh()->subMeshes;
    return baked;
}

std::vector<Vec3> SkinnedMeshRenderer::PosedPoints(const std::vector<int>& vertexIndexes) const {
    std::vector<Vec3> points(vertexIndexes.size(), Vec3(0));
    if (!SharedMesh()) return points;
    const std::vector<Vertex>& vertices = Shaped().vertices;
    const std::vector<Mat4> pose = LocalPose();
    for (size_t i = 0; i < points.size(); ++i) {
        // A negative index turns into a huge size_t and fails the next test, which leaves its
        // point at the origin.
        const size_t index = vertexIndexes[i];
        if (index < vertices.size()) points[i] = Skin({&vertices[index], 1}, pose).front().position;
    }
    return points;
}

PropertySetter SkinnedMeshRenderer::FindProperty(std::string_view name) {
    constexpr std::string_view kPrefix = "morph.";
    if (!name.starts_with(kPrefix)) return MeshRenderer::FindProperty(name);
    int channel = 0;
    if (std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), channel).ec != std::errc()) return {};
    return [this, channel](Vec4 value) { SetMorphPercent(channel, value.x); };
}

void SkinnedMeshRenderer::Collect(const Camera&, DrawList& list) {
    if (SharedMesh()) list.AddMesh(Shaped(), SharedMaterials(), Pose());
}

std::vector<Mat4> SkinnedMeshRenderer::Pose() const {
    const std::vector<Mat4>& bindPoses = SharedMesh()->bindPoses;
    // At least one matrix, even for a mesh without bones: Skin needs one to fall back on.
    std::vector<Mat4> pose(std::max<size_t>(bindPoses.size(), 1), Object().LocalToWorld());
    for (size_t i = 0; i < std::min(bindPoses.size(), mBones.size()); ++i) {
        // Read from the right: the bind pose takes a vertex into the bone's space, and the bone
        // then takes it to the world.
        if (const SceneObject* bone = mBones[i].Get()) pose[i] = bone->LocalToWorld() * bindPoses[i];
    }
    return pose;
}

std::vector<Mat4> SkinnedMeshRenderer::LocalPose() const {
    std::vector<Mat4> pose = Pose();
    const Mat4 worldToLocal = Object().WorldToLocal();
    for (Mat4& matrix : pose) matrix = worldToLocal * matrix;
    return pose;
}

const Mesh& SkinnedMeshRenderer::Shaped() const {
    const Mesh& source = *SharedMesh();
    if (std::ranges::all_of(mMorphPercents, [](float percent) { return percent == 0; })) return source;

    // The revision catches a mesh edited in place, which the pointer alone would miss.
    const bool sameSource = mShape.source.lock() == SharedMesh() && mShape.sourceRevision == source.Revision();
    if (sameSource && mShape.percents == mMorphPercents) return mShape.mesh;
    mShape.source = SharedMesh();
    mShape.sourceRevision = source.Revision();
    mShape.percents = mMorphPercents;

    if (!sameSource) {
        mShape.mesh.subMeshes = source.subMeshes;
        mShape.mesh.levels = source.levels;
    }
    // Starts from the source's vertices each time, as deltas added to the former result would pile
    // up. At 50 percent half of each delta is added.
    mShape.mesh.vertices = source.vertices;
    for (int channel = 0; channel < MorphCount(); ++channel) {
        const float amount = MorphPercent(channel) / 100;
        if (amount == 0) continue;
        AddScaled(mShape.mesh.vertices, &Vertex::position, source.morphs[channel].positions, amount);
        AddScaled(mShape.mesh.vertices, &Vertex::normal, source.morphs[channel].normals, amount);
    }
    // The same Mesh object is handed out after each change, so its address cannot show that the
    // vertices are new.
    mShape.mesh.MarkChanged();
    return mShape.mesh;
}

}  // namespace lark
