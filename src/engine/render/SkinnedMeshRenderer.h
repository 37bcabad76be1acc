// Draws a mesh that follows bones, after its morph channels have shaped it. It is never culled.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace lark {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    // In the order of the mesh's bone names. Where a bone is missing, the renderer's own object stands in.
    const std::vector<Handle<SceneObject>>& Bones() const { return mBones; }
    void SetBones(std::vector<Handle<SceneObject>> bones) { mBones = std::move(bones); }

    // From 0 to 100. A channel that the mesh lacks reads as 0 and ignores changes.
    int MorphCount() const;
    float MorphPercent(int channel) const;
    void SetMorphPercent(int channel, float percent);

    // A rigid copy in the present pose, in this object's local space.
    std::shared_ptr<Mesh> Bake() const;
    // Where these few vertices would be in that copy. One that the mesh lacks is at the origin.
    std::vector<Vec3> PosedPoints(const std::vector<int>& vertexIndexes) const;

    // "morph.<channel>"
    PropertySetter FindProperty(std::string_view name) override;

    void Collect(const Camera& camera, DrawList& list) override;

private:
    // From the mesh's space to the world, for each bone.
    std::vector<Mat4> Pose() const;
    std::vector<Mat4> LocalPose() const;
    // The mesh with its morphs applied.
    const Mesh& Shaped() const;

    std::vector<Handle<SceneObject>> mBones;
    std::vector<float> mMorphPercents;

    struct Shape {
        Mesh mesh;
        std::weak_ptr<Mesh> source;
        int sourceRevision = 0;
        std::vector<float> percents;
    };
    mutable Shape mShape;
};

}  // namespace lark
