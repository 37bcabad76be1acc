/*
 * Reads a pack's info once its bundle is down, then fetches on demand the atlases, models,
 * materials and textures that lie in the pack's directory. A poll creates the asset's reference in
 * the asset manager's registry for that kind, under the asset's name, and later polls find it
 * there. Use and Unuse look up the same name but create nothing, so an asset can be had only after
 * a poll has asked for it.
 */
#include "dress/packs/ZimoDressPackBundleRefData.h"

#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/packs/ZimoDressAssetHelper.h"
#include "platform/Utils.h"

namespace lark {
namespace {

using Helper = ZimoDressAssetHelper;

// Null for a name that no poll has entered yet.
template <class Registry>
auto Use(Registry& registry, const std::string& name) {
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second->UseAsset();
}

template <class Registry>
void Unuse(Registry& registry, const std::string& name) {
    // A name that is not in the registry is passed over.
    if (const auto found = registry.find(name); found != registry.end()) found->second->UnuseAsset();
}

}  // namespace

void ZimoDressPackInfoBaseBundleRefData::ObtainDatasFromWWW(const WebRequest& pWWW) {
    ZimoAssetBundleRefData::ObtainDatasFromWWW(pWWW);
    // Without a bundle or a main asset mPackInfo keeps its value, which starts as none.
    if (mAssetBundle && mAssetBundle->mainAsset) mPackInfo = ZimoDressPackInfoBase::FromAsset(*mAssetBundle->mainAsset);
}

template <class Registry>
bool ZimoDressPackInfoBaseBundleRefData::PollBeside(Registry& registry, const std::string& name,
                                                    const std::string& fileName) {
    // The registry is left untouched until the pack itself is down.
    if (!IsDownloaded()) return false;
    // For a new name operator[] puts in a null pointer, which marks the first poll.
    auto& entry = registry[name];
    if (!entry) {
        using Reference = typename Registry::mapped_type::element_type;
        // The first pack to ask fixes the address and version; another pack that polls the same
        // name gets this reference, whatever its own directory.
        entry = std::make_unique<Reference>(Utils::GetDirectoryNamePreventProtocol(Url()) + "/" + fileName, Version());
    }
    return entry->IsDownloaded();
}

bool ZimoDressIconPackBundleRefData::IsUiAtlasLoaded(const std::string& pName) {
    // A pack without an atlas list stops here and requests nothing, so its answer stays false. A
    // list that is present but empty passes.
    return IsDownloaded() && HasUiAtlases() &&
           PollBeside(mAssetManager.LoadedUiAtlasBundleDatas(), pName, pName + Helper::DressBundleUiAtlasExtension);
}

std::shared_ptr<Atlas> ZimoDressIconPackBundleRefData::UseUiAtlas(const std::string& pName) {
    return Use(mAssetManager.LoadedUiAtlasBundleDatas(), pName);
}

void ZimoDressIconPackBundleRefData::UnuseUiAtlas(const std::string& pName) {
    Unuse(mAssetManager.LoadedUiAtlasBundleDatas(), pName);
}

bool ZimoDressModelPackBundleRefData::IsModelLoaded(const std::string& pName) {
    return PollBeside(mAssetManager.LoadedModelBundleDatas(), pName, pName + Helper::DressBundleModelExtension);
}

std::shared_ptr<ZimoDressModelHolder> ZimoDressModelPackBundleRefData::UseModel(const std::string& pName) {
    return Use(mAssetManager.LoadedModelBundleDatas(), pName);
}

void ZimoDressModelPackBundleRefData::UnuseModel(const std::string& pName) {
    Unuse(mAssetManager.LoadedModelBundleDatas(), pName);
}

bool ZimoDressModelPackBundleRefData::IsMaterialLoaded(const std::string& pName) {
    // Only the file name is changed: "a/b c" is fetched as "a_b_c" plus the extension, while the
    // registry key stays "a/b c", the name that UseMaterial and UnuseMaterial look up.
    std::string fileName = pName;
    std::ranges::replace_if(
        fileName, [](char c) { return c == '/' || c == ' '; }, '_');
    return PollBeside(mAssetManager.LoadedMaterialBundleDatas(), pName,
                      fileName + Helper::DressBundleMaterialExtension);
}

std::shared_ptr<Material> ZimoDressModelPackBundleRefData::UseMaterial(const std::string& pName) {
    return Use(mAssetManager.LoadedMaterialBundleDatas(), pName);
}

void ZimoDressModelPackBundleRefData::UnuseMaterial(const std::string& pName) {
    Unuse(mAssetManager.LoadedMaterialBundleDatas(), pName);
}

bool ZimoDressModelPackBundleRefData::IsTextureLoaded(const std::string& pName) {
    return PollBeside(mAssetManager.LoadedTextureBundleDatas(), pName, pName + Helper::DressBundleTextureExtension);
}

std::shared_ptr<Texture> ZimoDressModelPackBundleRefData::UseTexture(const std::string& pName) {
    return Use(mAssetManager.LoadedTextureBundleDatas(), pName);
}

void ZimoDressModelPackBundleRefData::UnuseTexture(const std::string& pName) {
    Unuse(mAssetManager.LoadedTextureBundleDatas(), pName);
}

}  // namespace lark
