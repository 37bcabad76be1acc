/*
 * Keeps a renderer's material slots and enters it in the shared roster only while it is enabled.
 * The slots may hold materials that others hold too; OwnMaterials swaps those for copies, and the
 * setter that FindProperty returns goes through it at each call, so that materials set later are
 * covered as well.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Roster.h"

namespace lark {

void Renderer::OnEnable() { Shared<Roster<Renderer>>().Join(this); }
void Renderer::OnDisable() { Shared<Roster<Renderer>>().Leave(this); }

MaterialRef Renderer::SharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials.front(); }
void Renderer::SetMaterials(std::vector<MaterialRef> materials) { mMaterials = std::move(materials); }

void Renderer::SetMaterial(MaterialRef material) {
    if (mMaterials.empty()) mMaterials.emplace_back();
    mMaterials.front() = std::move(material);
}

const std::vector<MaterialRef>& Renderer::OwnMaterials() {
    for (MaterialRef& material : mMaterials) {
        if (material.use_count() <= 1) continue;
        // A material of its own may also be held by a caller. Without this look into mOwned it
        // would be copied again, and that caller would change a material no longer drawn.
        const bool owned = std::ranges::any_of(mOwned, [&](const auto& own) { return own.lock() == material; });
        if (!owned) material = std::make_shared<Material>(*material);
    }
    // Weak references, as strong ones would raise the use_count tested above.
    mOwned.assign(mMaterials.begin(), mMaterials.end());
    return mMaterials;
}

MaterialRef Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

PropertySetter Renderer::FindProperty(std::string_view name) {
    constexpr std::string_view kPrefix = "material.";
    constexpr std::string_view kChannels = "rgbaxyzw";
    if (!name.starts_with(kPrefix)) return {};
    name.remove_prefix(kPrefix.size());

    // "_Color.a" finds channel 3, and "_Color.x" channel 4, which is 0 after the % 4 below. An
    // unknown letter leaves the name whole.
    const size_t channel = name.size() > 2 && name[name.size() - 2] == '.' ? kChannels.find(name.back()) : name.npos;
    if (channel != name.npos) name.remove_suffix(2);
    return [this, channel, property = std::string(name)](Vec4 value) {
        for (const MaterialRef& material : OwnMaterials()) {
            if (!material) continue;
            Vec4 whole = value;
            if (channel != std::string::npos) {
                whole = material->GetVector(property);
                whole[int(channel % 4)] = value.x;
            }
            material->SetVector(property, whole);
        }
    };
}

}  // namespace lark
