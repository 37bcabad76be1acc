// The base of the components that draw something with materials.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lark {

class Renderer : public Component {
public:
    const std::vector<MaterialRef>& SharedMaterials() const;
    MaterialRef SharedMaterial() const;
    void SetMaterials(std::vector<MaterialRef> materials);
    void SetMaterial(MaterialRef material);

    // Copies the materials that something else holds too, once, so that changes show on this renderer alone.
    const std::vector<MaterialRef>& OwnMaterials();
    MaterialRef OwnMaterial();

    // "material.<property>"
    PropertySetter FindProperty(std::string_view name) override;
};

}  // namespace lark
