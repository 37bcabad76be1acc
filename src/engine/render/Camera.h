// A view of the scene along its object's +z. Enabled cameras draw in order of depth, each over those before it.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace lark {

class Camera : public Component {
public:
    // The first enabled camera on an object tagged so.
    static constexpr const char* kMainTag = "MainCamera";
    static Handle<Camera> Main();
    // The enabled cameras, in order of depth, and the first of them that draws the layer.
    static std::vector<Handle<Camera>> All();
    static Handle<Camera> ForLayer(int layer);

    bool orthographic = false;
    float orthographicSize = 1;  // half the height that it sees
    float fieldOfView = 60;      // vertical
    float nearClip = .1f;
    float farClip = 100;
    float depth = 0;
    LayerMask cullingMask = kAllLayers;
    std::optional<Color> clearColor;  // none: keeps the picture and clears only the depth

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the
    // distance in front of the camera. A ray starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Ray ViewportPointToRay(Vec2 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;

    // View space has x right, y up and z away from the camera. The object's scale plays no part.
    Mat4 WorldToView() const;
    Mat4 Projection() const;

    // "fieldOfView", "orthographicSize"
    PropertySetter FindProperty(std::string_view name) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    Vec2 PixelSize() const;
    // Half the width and height that it sees at that distance.
    Vec2 HalfExtent(float distance) const;

    std::optional<Vec2> mCaptureSize;  // stands in for the screen's size during a capture
};

}  // namespace lark
