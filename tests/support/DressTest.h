// A world with the dress controller and a heroine, on the shipped packs or on small ones that a test writes.
#pragma once

#include <nlohmann/json.hpp>

#include "bake/core/BundleWriter.h"
#include "core/GameData.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/assets/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Files.h"
#include "support/WorldTest.h"
#include "templates/dress/DressEffects.h"
#include "templates/kit/Scenes.h"

namespace lark {

using Json = nlohmann::json;

// One pack of each kind. A test changes what it likes before the files are made.
struct SmallPacks {
    // Each pack's path agrees with a key in Files(): the models' "pack" is written there as
    // models/pack.modab, so a change to one needs the other. The face and eyebrow categories share
    // the slot "face", and the necklace is linked to none.
    Json global = Json::parse(R"({
        "stylePackInfos": [{"id": 7, "name": "styles", "path": "styles", "embedded": true}],
        "modelPackInfos": [{"name": "models", "path": "pack", "embedded": true}],
        "skinPackInfos": [{"name": "skins", "path": "skins", "embedded": true}],
        "slotPackInfos": [{"name": "slots", "path": "slots", "embedded": true}],
        "categoryInfos": [
            {"name": "face", "linkedSlot": "face"}, {"name": "eyebrow", "linkedSlot": "face"},
            {"name": "dress", "linkedSlot": "dress"}, {"name": "tops", "linkedSlot": "top"},
            {"name": "skirt", "linkedSlot": "skirt"}, {"name": "necklace"}]})");
    // The mask codes are bits. The dress's 3 is the top's 1 and the skirt's 2 together, so a dress
    // overlaps both, while the face's 4 overlaps none of them. The layer lists have one entry for
    // each bit from the lowest: 4 goes with [0, 0, 1].
    Json slots = Json::parse(R"({"items": [
        {"name": "face", "slotMaskCode": 4, "slotLayerMaskCodes": [0, 0, 1]},
        {"name": "dress", "slotMaskCode": 3, "slotLayerMaskCodes": [1, 1]},
        {"name": "top", "slotMaskCode": 1, "slotLayerMaskCodes": [1]},
        {"name": "skirt", "slotMaskCode": 2, "slotLayerMaskCodes": [0, 1]}]})");
    Json skins = Json::parse(R"({"items": [{"name": "fair", "isBasic": true}, {"name": "dark"}, {"name": "olive"}]})");
    // These start as arrays, not null, because AddItem appends to them and Named() walks through
    // the assets.
    Json styles = {{"items", Json::array()}};
    Json models = {{"items", Json::array()}, {"assets", Json::array()}};
    // Files() writes these names into the holder of each model, so a test that changes them
    // changes them for all assets at once.
    DressNames boneNames{"doll", "doll Pelvis"};

    // The first item of a category is basic and the second is not, save for the necklace, which
    // has no basic item. Both faces use the asset "head". The skins vary on purpose: face_1 has no
    // entry for "olive", and eyebrow_2 has none at all.
    SmallPacks() {
        AddItem("face_1", true, {"fair", "dark"}, "head");
        AddItem("face_2", false, {"fair", "olive"}, "head");
        AddItem("eyebrow_1", true, {"dark", "olive"});
        AddItem("eyebrow_2", false);
        for (const std::string category : {"dress", "tops", "skirt"}) {
            AddItem(category + "_1", true, {"fair"});
            AddItem(category + "_2", false, {"dark", "olive"});
        }
        AddItem("necklace_1", false);
    }

    // Its category is its name up to the underscore. It has a texture of its name, and one more for each skin.
    void AddItem(const std::string& name, bool isBasic, const DressNames& skinNames = {}, std::string asset = {}) {
        // A name without an underscore is its own category, since substr then takes the whole
        // name.
        const std::string category = name.substr(0, name.find('_'));
        const bool isBrow = category == "eyebrow";
        if (asset.empty()) asset = name;

        Json material = {{"shaderName", "Doll/Face"},
                         {"commonPropertyInfo", Textured(isBrow ? "_BrowTex" : "_MainTex", name)}};
        // The two lists run in parallel, one entry for each skin. An item without skins gets
        // neither key, because it is the first push_back that creates them. For face_1 and "fair"
        // the texture is "face_1fair".
        for (const auto& skin : skinNames) {
            material["skinNames"].push_back(skin);
            material["skinPropertyInfos"].push_back(Textured(isBrow ? "_PaintingTex" : "_FaceTex", name + skin));
        }
        styles["items"].push_back({{"name", name},
                                   {"category", category},
                                   {"isBasic", isBasic},
                                   {"modelPack", "models"},
                                   {"modelItem", name}});
        models["items"].push_back({{"name", name}, {"assetName", asset}, {"materialInfos", Json::array({material})}});
        // Items may share an asset, which is listed once: face_2 finds the "head" that face_1
        // added. The first item to name an asset therefore settles its isAdditional.
        if (!Named(models["assets"], asset))
            models["assets"].push_back({{"name", asset}, {"isAdditional", isBrow}, {"linkedAsset", "head"}});
    }

    // The pointer leads into the list itself, so a test can edit the entry through it, but
    // appending to that list may leave it dangling. Null when no entry has the name.
    static Json* Named(Json& list, const std::string& name) {
        for (Json& entry : list) {
            if (entry["name"] == name) return &entry;
        }
        return nullptr;
    }

    // By path below "assetbundles/".
    std::map<std::string, std::string> Files() const {
        // The packs are written as they stand at this call, so later changes to the Json members
        // need another call and another Install.
        std::map<std::string, std::string> files{
            {"infos/global_info.infab", DataBundle("ZimoDressGlobalInfo", global)},
            {"styles/styles.infab", DataBundle("ZimoDressStylePackInfo", styles)},
            {"skins/skins.infab", DataBundle("ZimoDressSkinPackInfo", skins)},
            {"slots/slots.infab", DataBundle("ZimoDressSlotPackInfo", slots)},
            {"models/pack.modab", DataBundle("ZimoDressModelPackInfo", models)},
            {"models/Doll_Face.matab",
             bake::BundleWriter("face", {{"kind", "material"}, {"shader", "Doll/Face"}}).Bytes()},
        };
        // Only textures that went through Textured() are here. A test that writes a new texture
        // name straight into the Json gets no bundle for it. A name noted twice just fills the
        // same key again.
        for (const auto& name : mTextures) files["models/" + name + ".texab"] = bake::TextureBundle(name, Image(1, 1));

        Model model;
        model.nodes.push_back({.name = "quad", .mesh = Mesh::Quad()});
        const Json holder = {{"kind", "data"},
                             {"type", "ZimoDressModelHolder"},
                             {"fields", {{"boneNames", boneNames}}},
                             {"model", "m.glb"}};
        // All assets share one quad and one holder and differ only in name, so an asset that a
        // test appends by hand gets its model file too.
        for (const Json& asset : models["assets"]) {
            const std::string name = asset["name"];
            files["models/" + name + ".modab"] =
                bake::BundleWriter(name, holder).Add("m.glb", WriteGltf(model)).Bytes();
        }
        return files;
    }

private:
    // Besides building the property entry, this notes the texture so that Files() makes a bundle
    // for it.
    Json Textured(const char* property, const std::string& texture) {
        mTextures.push_back(texture);
        return {{"texturePropertys", {property}}, {"textures", {texture}}};
    }

    static std::string DataBundle(const char* type, const Json& fields) {
        return bake::BundleWriter(type, {{"kind", "data"}, {"type", type}, {"fields", fields}}).Bytes();
    }

    DressNames mTextures;
};

// A test begins with StartUp, or with Install, BeginLoading and DressHeroine in that order when it
// has something to check in between. After that, Change and SwitchSkin each prepare, wait and then
// update. An ASSERT in one of these helpers ends that helper only, not the test that called it.
class DressTest : public WorldTest {
protected:
    // In place of the shipped packs.
    void Install(const std::map<std::string, std::string>& files) {
        const auto data = home.Path() / "data";
        // A second Install leaves nothing of the first one's packs.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        // Only the streaming folder is replaced; the resources and shaders remain the shipped
        // ones, through links.
        for (const char* folder : {"resources", "shaders"})
            std::filesystem::create_directory_symlink(Paths::ShippedData() / folder, data / folder);
        for (const auto& [path, bytes] : files) ASSERT_TRUE(WriteFile(data / "streaming/assetbundles" / path, bytes));
        Shared<Paths>().data = data;
    }

    // Asks once a frame, in real time too, since a server takes its time.
    static bool Await(const std::function<bool()>& condition) {
        // Each round steps one frame of game time, while the limit of 20 seconds is real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) Frames();
        // Asked once more, so that a condition that came true in the very last frame still counts.
        return condition();
    }

    // This only starts the loading and returns at once, so a test can look at the controller
    // before its data is ready.
    void BeginLoading() {
        GameData::SharedData().Init();
        dress = AddDressController(CreateObject("Dress Controller"));
        dress->PrepareDressDatas();
    }

    // Each stage needs the one before: the data has to be ready before the basic dress is
    // prepared, and the basic items have to be loaded before UpdateStyleItems puts them on.
    void DressHeroine() {
        ASSERT_TRUE(Await([&] { return dress->AllsDressDataPrepareIsReady(); }));
        heroine = NewDoll();
        dress->SetDressCharacter(heroine, GameData::CharacterRootBoneName());
        dress->PrepareBasicDress();
        ASSERT_TRUE(Await([&] { return dress->AllBasicDressPrepareIsReady(); }));
        dress->UpdateStyleItems(false, false, true);
    }

    void StartUp() {
        BeginLoading();
        DressHeroine();
    }
    // The files have to be in place before BeginLoading, which starts to read them.
    void StartUp(const SmallPacks& packs) {
        Install(packs.Files());
        StartUp();
    }

    // It does not become the heroine by itself; DressHeroine sees to that, so a test can make
    // further dolls.
    static SceneObject& NewDoll() {
        SceneObject& doll = CreateObject("Doll");
        MakeDoll(doll);
        return doll;
    }

    static ZimoDressAssetManager& Manager() { return ZimoDressAssetManager::SharedManager(); }

    // Searches the categories in turn, so the pack data has to be loaded already. The manager
    // keeps ownership of the item. An unknown name throws, which fails the test with that name
    // instead of passing a null on.
    static ZimoDressStyleCategoryItemData* Item(const std::string& name) {
        for (const auto& category : Manager().GlobalPackInfo().categoryInfos) {
            const auto& items = Manager().StyleCategoryData(category.name)->ItemDatas();
            if (items.contains(name)) return AsStyleItem(items.at(name).get());
        }
        throw std::out_of_range("No item " + name);
    }

    // For changes that the test has prepared itself. They take effect in the update, not when they
    // are prepared, hence the wait first.
    void Apply(bool addBasic = true) {
        ASSERT_TRUE(Await([&] { return dress->AllWillAddedStyleItemsIsReady(); }));
        dress->UpdateStyleItems(false, false, addBasic);
    }

    // Additions are prepared before removals, and one update applies them together:
    // Change({"dress_2"}, {"dress_1"}) swaps the dresses in a single step.
    void Change(const DressNames& on, const DressNames& off = {}, bool addBasic = true) {
        for (const auto& name : on) dress->PrepareAddStyleItem(name, Item(name));
        for (const auto& name : off) dress->PrepareRemoveStyleItem(name, Item(name));
        Apply(addBasic);
    }

    void SwitchSkin(const std::string& name) {
        // at() throws for a skin that the packs do not have.
        auto* skin = Manager().SkinCategoryData()->ItemDatas().at(name).get();
        dress->PrepareSwitchSkin(dynamic_cast<ZimoDressSkinCategoryItemData*>(skin));
        ASSERT_TRUE(Await([&] { return dress->AllWillSwitchSkinItemsIsReady(); }));
        dress->UpdateDressSkin();
    }

    std::set<std::string> Worn() const {
        std::set<std::string> names;
        for (const auto& [name, item] : dress->CurrStyleItemDatas()) names.insert(name);
        return names;
    }

    // Of every loaded model, material and texture.
    static std::map<std::string, int> UseCounts() {
        // The kind goes before the name so that, say, a model and a texture both called "dress_1"
        // are counted apart. Comparing two of these maps shows what a change loaded, released or
        // left in use.
        std::map<std::string, int> counts;
        const auto add = [&](const std::string& kind, const auto& registry) {
            for (const auto& [name, reference] : registry) counts[kind + name] = reference->UseCount();
        };
        add("model ", Manager().LoadedModelBundleDatas());
        add("material ", Manager().LoadedMaterialBundleDatas());
        add("texture ", Manager().LoadedTextureBundleDatas());
        return counts;
    }

    // Both handles are unset until BeginLoading and DressHeroine fill them.
    Handle<ZimoDressController> dress;
    Handle<SceneObject> heroine;
};

}  // namespace lark
