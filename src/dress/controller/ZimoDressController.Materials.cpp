// From a material description to a material, and back, with every texture's use counted.
#include "dress/controller/ZimoDressController.h"
#include "dress/packs/ZimoDressPackBundleRefData.h"
#include "engine/system/Log.h"

namespace lark {

// Builds an item's material from its description and gives the textures back when the item no
// longer needs them. StyleItemGenerateMaterial takes the pack's material, copies it and fills the
// copy through StyleItemUpdateMaterialInfo, which applies each property description for the skin.
// StyleItemResumeMaterialInfo walks the same descriptions to undo the texture uses, so it must get
// the same description, skin name and pack as the update did, or the pack's counts no longer
// match.
MaterialRef ZimoDressController::StyleItemGenerateMaterial(const ZimoDressMaterialInfo& pMaterialInfo,
                                                           const std::string& pSkinName, ModelPack& pBundleData) {
    const MaterialRef shared = pBundleData.UseMaterial(pMaterialInfo.shaderName);
    if (!shared) {
        Log::Warning("ZimoDressMainController->StyleItemGenerateMaterial: material [{}] is NOT loaded.",
                     pMaterialInfo.shaderName);
    }
    MaterialRef material = shared ? std::make_shared<Material>(*shared) : Material::Make(pMaterialInfo.shaderName);
    StyleItemUpdateMaterialInfo(*material, pMaterialInfo, pSkinName, pBundleData);
    return material;
}

void ZimoDressController::StyleItemUpdateMaterialInfo(Material& pMaterial, const ZimoDressMaterialInfo& pMaterialInfo,
                                                      const std::string& pSkinName, ModelPack& pBundleData) {
    // Descriptions are applied in order, so where two set the same property the later one shows.
    // Both have taken their textures from the pack, and the way back therefore visits both.
    for (const auto* properties : pMaterialInfo.PropertyInfosFor(pSkinName))
        StyleItemSetMaterialPropertyInfo(pMaterial, *properties, pBundleData);
}

void ZimoDressController::StyleItemResumeMaterialInfo(Material* pMaterial, const ZimoDressMaterialInfo& pMaterialInfo,
                                                      const std::string& pSkinName, ModelPack& pBundleData) {
    for (const auto* properties : pMaterialInfo.PropertyInfosFor(pSkinName))
        StyleItemUnsetMaterialPropertyInfo(pMaterial, *properties, pBundleData);
}

void ZimoDressController::StyleItemSetMaterialPropertyInfo(Material& pMaterial,
                                                           const ZimoDressMaterialPropertyInfo& pPropertyInfo,
                                                           ModelPack& pBundleData) {
    const auto& info = pPropertyInfo;
    // The lists run in parallel: entry i of the textures and of the aniso levels belongs to
    // property i. A value list that is too short makes at() throw.
    for (size_t i = 0; i < info.texturePropertys.size(); ++i) {
        TextureRef texture = pBundleData.UseTexture(info.textures.at(i));
        if (texture) texture->anisoLevel = info.textureAnisoLevels.at(i);
        // A texture that was not found is set as well, so the copy does not keep showing the one
        // it had from the pack's material.
        pMaterial.SetTexture(info.texturePropertys[i], std::move(texture));
    }
    for (size_t i = 0; i < info.colorePropertys.size(); ++i)
        pMaterial.SetColor(info.colorePropertys[i], Color::From(info.coloreValues.at(i)));
    for (size_t i = 0; i < info.floatPropertys.size(); ++i)
        pMaterial.SetFloat(info.floatPropertys[i], info.floatValues.at(i));
}

void ZimoDressController::StyleItemUnsetMaterialPropertyInfo(Material* pMaterial,
                                                             const ZimoDressMaterialPropertyInfo& pPropertyInfo,
                                                             ModelPack& pBundleData) {
    // Only textures are undone, since colours and floats take no use in the pack.
    for (size_t i = 0; i < pPropertyInfo.texturePropertys.size(); ++i) {
        pBundleData.UnuseTexture(pPropertyInfo.textures.at(i));
        // The use above is given back even when the material is already gone; only clearing the
        // slot needs it.
        if (pMaterial) pMaterial->SetTexture(pPropertyInfo.texturePropertys[i], nullptr);
    }
}

}  // namespace lark
