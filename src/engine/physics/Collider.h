// Shapes that rays and particles hit, from outside only. The UI has TouchArea instead.
#pragma once

#include <limits>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace lark {

class Collider;
class TriangleTree;

struct RayHit {
    Handle<Collider> collider;
    Handle<SceneObject> object;
    float distance = 0;
    Vec3 point{0}, normal{0};
    Vec2 uv{0};  // of a mesh collider
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

class Collider : public Component {
public:
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // In the object's space, where the ray's direction has whatever length keeps distances those of the world. Fills
    // in the distance, the normal and the uv.
    virtual std::optional<RayHit> Intersect(const Ray& ray, float maxDistance) = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

protected:
    std::optional<RayHit> Intersect(const Ray& ray, float maxDistance) override;
};

// Upright along y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    Vec3 center{0};
    float radius = .5f;
    float height = 2;

protected:
    std::optional<RayHit> Intersect(const Ray& ray, float maxDistance) override;
};

// The mesh as it is stored, without morphs or bones.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mMesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

protected:
    std::optional<RayHit> Intersect(const Ray& ray, float maxDistance) override;

private:
    std::shared_ptr<Mesh> mMesh;
    std::shared_ptr<const TriangleTree> mTree;  // built by the first ray
    int mTreeRevision = 0;
};

// Against the enabled colliders: the nearest hit, or each collider's, near before far.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers, float maxDistance = kUnlimited);
std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers = kAllLayers, float maxDistance = kUnlimited);

}  // namespace lark
