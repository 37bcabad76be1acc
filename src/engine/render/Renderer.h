// The base of the components that draw something with materials.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lark {

class Camera;
class DrawList;

class Renderer : public Component {
public:
    const std::vector<MaterialRef>& SharedMaterials() const { return mMaterials; }
    MaterialRef SharedMaterial() const;
    void SetMaterials(std::vector<MaterialRef> materials);
    void SetMaterial(MaterialRef material);

    // Copies the materials that something else holds too, once, so that changes show on this renderer alone.
    const std::vector<MaterialRef>& OwnMaterials();
    MaterialRef OwnMaterial();

    // "material.<property>", or one channel of it: "material._Color.a"
    PropertySetter FindProperty(std::string_view name) override;

    // Adds what the camera sees of this.
    virtual void Collect(const Camera& camera, DrawList& list) {}
    // Adds a speck of no size in each look that this takes once it shows, for a curtain to make their kinds of draw
    // ahead of time. A LookAhead asks it of the renderers of a template that it holds unshown.
    virtual void Foreshadow(const Camera& camera, DrawList& list) { Collect(camera, list); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialRef> mMaterials;
    std::vector<std::weak_ptr<Material>> mOwned;  // those known to be this renderer's own
};

}  // namespace lark
