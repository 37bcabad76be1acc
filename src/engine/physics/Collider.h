// Shapes that rays and particles hit, from outside only. The UI has TouchArea instead.
#pragma once

#include <limits>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace lark {

class Collider;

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
};

class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};
};

// Upright along y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    Vec3 center{0};
    float radius = .5f;
    float height = 2;
};

// The mesh as it is stored, without morphs or bones.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh);
};

// Against the enabled colliders: the nearest hit, or each collider's, near before far.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers, float maxDistance = kUnlimited);
std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers = kAllLayers, float maxDistance = kUnlimited);

}  // namespace lark
