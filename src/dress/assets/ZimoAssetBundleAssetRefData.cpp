/*
 * Takes the main asset out of a downloaded bundle as the wanted type and holds it for counted use.
 * Each override calls its base first: the bundle is stored, then the asset is taken, then the
 * material and atlas classes rebind the shader. A bundle without the right asset is logged but
 * still counts as downloaded, so it is not fetched again until the reference has been cleaned.
 */
#include "dress/assets/ZimoAssetBundleAssetRefData.h"

#include "dress/packs/ZimoDressModelHolder.h"
#include "engine/render/Material.h"
#include "engine/system/Log.h"
#include "engine/ui/Atlas.h"

namespace lark {
namespace {

// Used just for log text. The general form serves ZimoDressModelHolder, so a new T without a
// specialisation would be logged under that name.
template <class T>
constexpr const char* kTypeName = ZimoDressModelHolder::kTypeName;
template <>
constexpr const char* kTypeName<Atlas> = "Atlas";
template <>
constexpr const char* kTypeName<Material> = "Material";
template <>
constexpr const char* kTypeName<Texture> = "Texture";

template <class T>
std::shared_ptr<T> TakeAs(const std::shared_ptr<Asset>& mainAsset) {
    if constexpr (std::is_same_v<T, ZimoDressModelHolder>) {
        return ZimoDressModelHolder::FromAsset(*mainAsset);
    } else {
        // Gives null when the asset is of another type, which the caller reports.
        return std::dynamic_pointer_cast<T>(mainAsset);
    }
}

// Leaves the material as it is when it is null, has no shader, or names one that Shader::Find does
// not turn up.
void RebindShader(Material* material) {
    if (!material || !material->GetShader()) return;
    if (auto shipped = Shader::Find(material->GetShader()->Name())) material->SetShader(std::move(shipped));
}

}  // namespace

template <class T>
void ZimoAssetBundleAssetRefData<T>::ObtainDatasFromWWW(const WebRequest& pWWW) {
    ZimoAssetBundleRefData::ObtainDatasFromWWW(pWWW);
    if (!mAssetBundle) {
        Log::Warning("AssetBundleAssetRefData<{}>->ObtainDatasFromWWW: can NOT got assetbundle.", kTypeName<T>);
        return;
    }
    if (!mAssetBundle->mainAsset) {
        Log::Warning("AssetBundleAssetRefData<{}>->ObtainDatasFromWWW: can NOT got main asset in assetbundle ({}).",
                     kTypeName<T>, mAssetBundle->Name());
        return;
    }
    mRCAssetObject.Hold(TakeAs<T>(mAssetBundle->mainAsset));
    if (!mRCAssetObject.Peek()) {
        Log::Warning(
            "AssetBundleAssetRefData<T>->ObtainDatasFromWWW: can NOT got object enerty<{}> in assetbundle ({}).",
            kTypeName<T>, mAssetBundle->Name());
    }
}

// The override above is defined in this source file, so a T that is not instantiated here would
// fail to link.
template class ZimoAssetBundleAssetRefData<Atlas>;
template class ZimoAssetBundleAssetRefData<Material>;
template class ZimoAssetBundleAssetRefData<Texture>;
template class ZimoAssetBundleAssetRefData<ZimoDressModelHolder>;

void ZimoAssetBundleMaterialAssetRefData::ObtainDatasFromWWW(const WebRequest& pWWW) {
    ZimoAssetBundleAssetRefData::ObtainDatasFromWWW(pWWW);
    // Has to follow the base call, which puts the material in place. After a failed load the
    // pointer is null, and RebindShader accepts that.
    RebindShader(mRCAssetObject.Peek());
}

void ZimoAssetBundleUiAtlasAssetRefData::ObtainDatasFromWWW(const WebRequest& pWWW) {
    ZimoAssetBundleAssetRefData::ObtainDatasFromWWW(pWWW);
    // An atlas has no shader itself; the one to rebind belongs to its material.
    if (const Atlas* atlas = mRCAssetObject.Peek()) RebindShader(atlas->material.get());
}

}  // namespace lark
