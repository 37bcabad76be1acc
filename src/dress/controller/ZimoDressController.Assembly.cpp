// What the character shows: models bound to her bones, their materials, and the additional items that lie on those.
#include "dress/controller/ZimoDressController.h"
#include "core/GameData.h"
#include "dress/packs/ZimoDressModelHolder.h"
#include "dress/packs/ZimoDressPackBundleRefData.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

using StyleItem = ZimoDressStyleCategoryItemData;

// The item must be linked to a model. For a main item, the index of a description is also the
// index of its material on the renderer.
const std::vector<ZimoDressMaterialInfo>& Descriptions(const StyleItem& item) {
    return item.linkedModelItemInfo->materialInfos;
}

// A main item's material and the additional items meant for it have the same key.
std::string HolderKey(const StyleItem& item, size_t index) {
    // With shader "S", a main item whose model asset is "body" and an additional item whose linked
    // asset is "body" both get "S_body", and so they meet in the same holder.
    return Descriptions(item)[index].shaderName + "_" +
           (item.IsAdditional() ? item.linkedAssetItemInfo->linkedAsset : item.linkedModelItemInfo->assetName);
}

// Returns a list of its own, in the order of the map, so a caller can change the map while it goes
// through the result.
std::vector<StyleItem*> OfKind(const DressStyleItems& items, bool additional) {
    std::vector<StyleItem*> chosen;
    for (const auto& [name, item] : items) {
        if (item->IsAdditional() == additional) chosen.push_back(item);
    }
    return chosen;
}
std::vector<StyleItem*> MainItems(const DressStyleItems& items) { return OfKind(items, false); }
std::vector<StyleItem*> AdditionalItems(const DressStyleItems& items) { return OfKind(items, true); }

void LogUpdate(const char* what, const StyleItem& item) {
    Log::Info("[Style Update] {}[{}] {}", what, item.Name(), item.linkedModelItemInfo->name);
}

void LogSwitch(const char* what, const StyleItem& item, const std::string& skinName) {
    Log::Info("[Skin Switch] {}: [{}] {} -> {}", what, item.Name(), item.linkedModelItemInfo->name, skinName);
}

void LogSwitchOfEachMaterial(const char* what, const StyleItem& item, const std::string& skinName) {
    // One line for each material description, so an item with three of them is logged three times.
    for (size_t i = 0; i < Descriptions(item).size(); ++i) LogSwitch(what, item, skinName);
}

bool IsHair(const StyleItem& item) {
    return item.Category() == GameData::SharedData().GetCategoryName(GameDressSubCategory::Hair);
}

// Logged when it has not.
bool HasLoadedModel(const StyleItem& item) {
    const std::string& modelName = item.linkedAssetItemInfo->name;
    if (item.linkedModelPackBundleData->UseModel(modelName)) {
        // The use was taken only to see whether the model is there. PutOnMain takes the one that
        // lasts.
        item.linkedModelPackBundleData->UnuseModel(modelName);
        return true;
    }
    Log::Warning("ZimoDressMainController->AddStyleItems: model [{}] of item [{}] is NOT loaded.", modelName,
                 item.Name());
    return false;
}

}  // namespace

// Before they push anything else off.
void ZimoDressController::DropAdditionsWithoutModel() {
    for (const StyleItem* item : MainItems(mCurr->willAddedStyleItemDatas)) {
        if (!HasLoadedModel(*item)) removePrepareAddStyleItem(item->Name());
    }
}

void ZimoDressController::RemoveStyleItems(HolderKeys& pNeedReAddedAdditionalItemMapKeys,
                                           ModelPacks& pWillCleanedBundleDatas) {
    const DressStyleItems& removals = mCurr->willRemovedStyleItemDatas;
    // Additional items go first, while the main items still have the renderers and materials on
    // which their changes are undone.
    for (const StyleItem* item : AdditionalItems(removals)) {
        TakeOffAdditional(*item);
        LogUpdate("remove dress item (additional):", *item);
    }
    for (const StyleItem* item : MainItems(removals)) {
        TakeOffMain(*item, pNeedReAddedAdditionalItemMapKeys);
        LogUpdate("remove dress item (main): ", *item);
    }
    // This waits for both loops above, because a main item is found by its name among the worn
    // items, and MarkTakenOff erases it from them.
    for (const auto& [name, item] : removals) {
        pWillCleanedBundleDatas.insert(item->linkedModelPackBundleData);
        MarkTakenOff(*item);
    }
}

void ZimoDressController::AddStyleItems(HolderKeys& pNeedReAddedAdditionalItemMapKeys) {
    if (!CurrentCharacter()) return;
    const DressStyleItems& additions = mCurr->willAddedStyleItemDatas;
    // Main items go first, since an additional item can only attach to a holder, and
    // BuildMaterials makes those. A main item with the key of one just removed also takes over
    // what was attached to that.
    for (StyleItem* item : MainItems(additions)) {
        // An item that is worn already must not be put on again, which would take a second use of
        // its model.
        if (StyleItemIsDressed(item->Name()) || !PutOnMain(*item, pNeedReAddedAdditionalItemMapKeys)) continue;
        LogUpdate("add dress item (main): ", *item);
    }
    for (StyleItem* item : AdditionalItems(additions)) {
        if (StyleItemIsDressed(item->Name()) || !PutOnAdditional(*item, pNeedReAddedAdditionalItemMapKeys)) continue;
        LogUpdate("add dress item (additional): ", *item);
    }
    for (const auto& [name, item] : additions) {
        // An item that could not be put on is not among the worn ones, and gets no marks.
        if (CurrStyleItemData(name) != item) continue;
        // Offsets depend on which other items are worn, so they wait until all the new ones are
        // on.
        DressUpdateItemPositionOffset(item, CurrentCharacter()->WorldScale().x);
        item->LinkedSuitsDressed(true);
        item->MarkSelected(true);
        if (mCurr->currSkinItemData) mCurr->currSkinItemData->UseByStyleItem(name, item);
    }
}

void ZimoDressController::RemoveUnusedAdditionalStyleItems(const HolderKeys& pUnusedAdditionalItemMapKeys,
                                                           ModelPacks& pWillCleanedBundleDatas) {
    // A key still in the set has lost its main item and found no successor.
    for (const auto& key : pUnusedAdditionalItemMapKeys) {
        for (StyleItem* item : ItemsAttachedTo(key)) {
            pWillCleanedBundleDatas.insert(item->linkedModelPackBundleData);
            // This detaches the item from all its holders. If it lies on two materials and both
            // keys are in the set, the second round no longer finds it.
            TakeOffAdditional(*item);
            MarkTakenOff(*item);
            LogUpdate("remove unused additional dress item: ", *item);
        }
        // Last, because ItemsAttachedTo throws for a key that has no holder.
        mCurr->currMainAdditionalItemMaps.erase(key);
    }
}

void ZimoDressController::UpdateDressSkin() {
    // Taking the request clears it, so the switch is made once.
    SkinItem* newSkin = std::exchange(mCurr->willSwitchedSkinItemData, nullptr);
    if (!newSkin) return;
    const std::string oldName = CurrSkinName();

    DressStyleItems switched;
    ModelPacks touchedPacks;
    for (const auto& [name, item] : mCurr->willSwitchedSkinStyleItemDatas) {
        // An item without a renderer shows nothing that could be switched.
        if (!RendererOfItem(name)) continue;
        switched.emplace(name, item);
        touchedPacks.insert(item->linkedModelPackBundleData);
    }

    HolderKeys orphanedKeys;
    // The order is that of layers: additional changes come off before the materials under them are
    // released, and go on again once the new ones are in place.
    for (const StyleItem* item : AdditionalItems(switched)) {
        ResumeAdditional(*item);
        LogSwitch("remove old skin material (additional)", *item, oldName);
    }
    for (const StyleItem* item : MainItems(switched)) {
        ReleaseMaterials(*item, orphanedKeys);
        LogSwitchOfEachMaterial("remove old skin material (main)", *item, oldName);
    }
    for (const StyleItem* item : MainItems(switched)) {
        // This also applies again whatever is attached to the materials, even items that are not
        // being switched themselves.
        BuildMaterials(*item, newSkin->Name(), orphanedKeys);
        DressUpdateItemPositionOffset(item, mCurrentScale.x);
        LogSwitchOfEachMaterial("add new skin material (main)", *item, newSkin->Name());
    }
    for (const StyleItem* item : AdditionalItems(switched)) {
        // Does the descriptions that BuildMaterials has not reached, such as those on a main item
        // that keeps its material.
        ApplyAdditional(*item, newSkin->Name());
        LogSwitchOfEachMaterial("add new skin material (additional)", *item, newSkin->Name());
    }
    RemoveUnusedAdditionalStyleItems(orphanedKeys, touchedPacks);

    SetCurrSkin(*newSkin);
    // The packs are cleaned only now, when the old uses are given back and the new ones are taken.
    CleanUnusedAssets(touchedPacks);
}

void ZimoDressController::SetCurrSkin(SkinItem& skin) {
    SkinItem* oldSkin = std::exchange(mCurr->currSkinItemData, &skin);
    // The old skin is handled before the new one, here and in the loop, so setting the same skin
    // again leaves it selected and in use.
    if (oldSkin) oldSkin->MarkSelected(false);
    skin.MarkSelected(true);
    for (const auto& [name, item] : CurrStyleItemDatas()) {
        if (oldSkin) oldSkin->UnuseByStyleItem(name);
        skin.UseByStyleItem(name, item);
    }
}

// Looks for a worn partner of the item and shifts the one of the two that lists the other. With
// links {a, b}, offsets {p, q}, scale 2 and only b worn, the item's _PosOffset becomes q * 2. If
// both are worn, a wins, as it comes first in the list.
void ZimoDressController::DressUpdateItemPositionOffset(const StyleItem* pItemData, float pCharacterScale) {
    if (!pItemData || !pItemData->linkedAssetItemInfo->OffsetLinkAsset) return;
    // Offsets runs parallel to OffsetLinkAsset, and at throws if it is shorter. Only the first
    // material is shifted.
    const auto shift = [&](const StyleItem& item, size_t index) {
        if (Material* material = MaterialAt(item, 0))
            material->SetVector("_PosOffset", item.linkedAssetItemInfo->Offsets.at(index) * pCharacterScale);
    };

    const DressNames& linkedAssets = *pItemData->linkedAssetItemInfo->OffsetLinkAsset;
    for (size_t i = 0; i < linkedAssets.size(); ++i) {
        for (const auto& [name, worn] : CurrStyleItemDatas()) {
            if (worn->linkedAssetItemInfo->name == linkedAssets[i]) return shift(*pItemData, i);
        }
    }
    // None of its own links is worn, so the search is turned round: a worn item that lists this
    // one is shifted instead.
    for (const auto& [name, worn] : CurrStyleItemDatas()) {
        const auto& theirLinks = worn->linkedAssetItemInfo->OffsetLinkAsset;
        if (!theirLinks) continue;
        const auto link = std::ranges::find(*theirLinks, pItemData->linkedAssetItemInfo->name);
        if (link != theirLinks->end()) return shift(*worn, link - theirLinks->begin());
    }
}

bool ZimoDressController::PutOnMain(StyleItem& item, HolderKeys& orphanedKeys) {
    // Nothing has been changed yet when this fails.
    if (!HasLoadedModel(item)) return false;
    const std::string& modelName = item.linkedAssetItemInfo->name;
    // This use lasts until TakeOffMain gives it back.
    const auto holder = item.linkedModelPackBundleData->UseModel(modelName);
    // Bones are looked up before the model joins her hierarchy, so that none of the model's own
    // objects can be taken for one.
    auto bones = BonesFor(holder->boneNames);

    auto& renderer = holder->model->Instantiate(CurrentCharacter()).SetName(modelName).GetOrAdd<SkinnedMeshRenderer>();
    renderer.SetBones(std::move(bones));
    // Both entries must exist before BuildMaterials, which finds the renderer by item name and,
    // for attached items, the main item among the worn ones.
    mCurr->dressedSytleItemLinkedRenderers[item.Name()] = renderer;
    mCurr->currStyleItemDatas[item.Name()] = &item;
    BuildMaterials(item, CurrSkinName(), orphanedKeys);
    // Hair keeps its own colour; other items take the remembered one if their material has the
    // property.
    if (mCurr->hairColor && !IsHair(item)) {
        for (const MaterialRef& material : renderer.OwnMaterials())
            if (material->HasProperty("_Graycolor")) material->SetColor("_Graycolor", *mCurr->hairColor);
    }
    return true;
}

// One matching material is enough. With the keys S_body and S_arm and a holder for S_body only,
// the item goes on and its second description stays unapplied. It fails when none matches.
bool ZimoDressController::PutOnAdditional(StyleItem& item, const HolderKeys& orphanedKeys) {
    bool attached = false;
    for (size_t i = 0; i < Descriptions(item).size(); ++i) {
        const auto holder = mCurr->currMainAdditionalItemMaps.find(HolderKey(item, i));
        // An orphaned key still has its holder, but the main item behind it is gone.
        if (holder == mCurr->currMainAdditionalItemMaps.end() || orphanedKeys.contains(holder->first)) continue;
        holder->second.AddNContent(item.Name());
        attached = true;
    }
    if (!attached) return false;
    mCurr->currStyleItemDatas[item.Name()] = &item;
    ApplyAdditional(item, CurrSkinName());
    return true;
}

void ZimoDressController::TakeOffMain(const StyleItem& item, HolderKeys& orphanedKeys) {
    // The colour is read first, since the material is released and its renderer destroyed below.
    if (const auto renderer = RendererOfItem(item.Name()); renderer && IsHair(item)) {
        if (const MaterialRef material = renderer->SharedMaterial(); material && material->HasProperty("_Graycolor"))
            mCurr->hairColor = material->GetColor("_Graycolor");
    }
    // Must come before the model is destroyed, because changes are undone on the materials of its
    // renderer.
    ReleaseMaterials(item, orphanedKeys);
    if (const auto renderer = RendererOfItem(item.Name())) {
        // It leaves her at once, so that whatever looks through her in this frame finds only what she wears.
        SceneObject& model = renderer->Object();
        model.SetActive(false).SetParent(nullptr);
        model.Destroy();
    }
    mCurr->dressedSytleItemLinkedRenderers.erase(item.Name());
    // Gives back the use that PutOnMain took. The item stays among the worn ones until
    // MarkTakenOff.
    item.linkedModelPackBundleData->UnuseModel(item.linkedAssetItemInfo->name);
}

void ZimoDressController::TakeOffAdditional(const StyleItem& item) {
    ResumeAdditional(item);
    for (auto& [key, holder] : mCurr->currMainAdditionalItemMaps) holder.RemoveNContent(item.Name());
    // Only this item's entry goes; the renderer belongs to the main item, which keeps it.
    mCurr->dressedSytleItemLinkedRenderers.erase(item.Name());
}

// Reverses the marks that AddStyleItems sets at its end. It must follow the work on materials,
// which still needs the item among the worn ones.
void ZimoDressController::MarkTakenOff(StyleItem& item) {
    item.MarkSelected(false);
    if (mCurr->currSkinItemData) mCurr->currSkinItemData->UnuseByStyleItem(item.Name());
    item.LinkedSuitsDressed(false);
    mCurr->currStyleItemDatas.erase(item.Name());
}

// The result has the length and order of the names. If she lacks the second of {hip, tail, arm},
// it is {hip, root, arm}.
std::vector<Handle<SceneObject>> ZimoDressController::BonesFor(const DressNames& boneNames) const {
    std::map<std::string_view, SceneObject*> byName;
    // When several objects share a name, emplace keeps the first one visited.
    CurrentCharacter()->Visit([&](SceneObject& object) { byName.emplace(object.Name(), &object); });

    // Leaving out a bone that she lacks would shift every later one, so her root stands in.
    const Handle<SceneObject> root = mCurr->characterRootBoneTrans ? mCurr->characterRootBoneTrans : CurrentCharacter();
    std::vector<Handle<SceneObject>> bones;
    for (const auto& name : boneNames) {
        const auto found = byName.find(name);
        if (found == byName.end())
            Log::Warning("ZimoDressMainController->AddStyleItems: can NOT found bone [{}].", name);
        bones.push_back(found == byName.end() ? root : Handle<SceneObject>(found->second));
    }
    return bones;
}

// The additional items of a material that has just gone move on to a new one with the same key.
void ZimoDressController::BuildMaterials(const StyleItem& item, const std::string& skinName, HolderKeys& orphanedKeys) {
    // Built in the order of the descriptions and set together, so that description i ends up as
    // material i of the renderer.
    std::vector<MaterialRef> materials;
    for (size_t i = 0; i < Descriptions(item).size(); ++i) {
        materials.push_back(
            StyleItemGenerateMaterial(Descriptions(item)[i], skinName, *item.linkedModelPackBundleData));
        mCurr->appliedSkinNames[{item.Name(), i}] = skinName;
    }
    // Must come before the loop below, which applies the attached items to the materials that the
    // renderer has now.
    RendererOfItem(item.Name())->SetMaterials(std::move(materials));

    for (size_t i = 0; i < Descriptions(item).size(); ++i) {
        const std::string key = HolderKey(item, i);
        // An existing holder keeps its main item here; only an orphaned key is handed over. If A
        // left S_body behind and B now brings it, B becomes its main item and A's attached items
        // are applied to B's material.
        auto& holder = mCurr->currMainAdditionalItemMaps.try_emplace(key, item.Name()).first->second;
        // Erasing the key also keeps RemoveUnusedAdditionalStyleItems from taking those items off.
        if (!orphanedKeys.erase(key)) continue;
        holder.SetOneContent(item.Name());
        for (const StyleItem* attached : ItemsAttachedTo(key)) ApplyAdditional(*attached, skinName, key);
    }
}

void ZimoDressController::ReleaseMaterials(const StyleItem& item, HolderKeys& orphanedKeys) {
    for (size_t i = 0; i < Descriptions(item).size(); ++i) {
        const std::string key = HolderKey(item, i);
        // When another main item holds the key, that one's attached items are left alone.
        if (MainItemOf(key) == &item) {
            // The holder itself stays, with its attached names, so that a new main item can take
            // them over.
            orphanedKeys.insert(key);
            // Undone before the item's own description, in reverse of the order in which they were
            // applied.
            for (const StyleItem* attached : ItemsAttachedTo(key)) ResumeAdditional(*attached, key);
        }
        ResumeDescription(item, i, MaterialAt(item, i));
        item.linkedModelPackBundleData->UnuseMaterial(Descriptions(item)[i].shaderName);
    }
}

// Those of its descriptions that are not applied yet; with a key, only the ones for that material.
void ZimoDressController::ApplyAdditional(const StyleItem& item, const std::string& skinName,
                                          const std::string& onlyKey) {
    for (size_t i = 0; i < Descriptions(item).size(); ++i) {
        const std::string key = HolderKey(item, i);
        Material* material = MainMaterialOf(key);
        // No material means that no worn main item offers one for this key; the description then
        // stays unapplied.
        if (!material || (!onlyKey.empty() && key != onlyKey)) continue;
        // The record keeps a description from being applied twice, and an existing one keeps its
        // skin name.
        if (mCurr->appliedSkinNames.try_emplace({item.Name(), i}, skinName).second)
            StyleItemUpdateMaterialInfo(*material, Descriptions(item)[i], skinName, *item.linkedModelPackBundleData);
        const Handle<SkinnedMeshRenderer> renderer = RendererOfItem(MainItemOf(key)->Name());
        // Set even when the description was applied before. If the item lies on several main
        // items, the last one's renderer stays.
        mCurr->dressedSytleItemLinkedRenderers[item.Name()] = renderer;
    }
}

void ZimoDressController::ResumeAdditional(const StyleItem& item, const std::string& onlyKey) {
    for (size_t i = 0; i < Descriptions(item).size(); ++i) {
        const std::string key = HolderKey(item, i);
        if (onlyKey.empty() || key == onlyKey) ResumeDescription(item, i, MainMaterialOf(key));
    }
}

// Nothing when it is not applied.
void ZimoDressController::ResumeDescription(const StyleItem& item, size_t index, Material* material) {
    // Taking the record out yields the skin name to undo and makes a second call do nothing, as
    // when an item is taken off after its main item was released.
    if (const auto applied = mCurr->appliedSkinNames.extract({item.Name(), index}))
        StyleItemResumeMaterialInfo(material, Descriptions(item)[index], applied.mapped(),
                                    *item.linkedModelPackBundleData);
}

Material* ZimoDressController::MaterialAt(const StyleItem& item, size_t index) const {
    const auto renderer = RendererOfItem(item.Name());
    // Null without a renderer or beyond its last material. An additional item has its main item's
    // renderer, so the index then counts that item's materials.
    return renderer && index < renderer->SharedMaterials().size() ? renderer->SharedMaterials()[index].get() : nullptr;
}

const ZimoDressController::StyleItem* ZimoDressController::MainItemOf(const std::string& holderKey) const {
    const auto holder = mCurr->currMainAdditionalItemMaps.find(holderKey);
    // Also null when the holder's main item is no longer worn, as for an orphaned key after
    // MarkTakenOff.
    return holder == mCurr->currMainAdditionalItemMaps.end() ? nullptr : CurrStyleItemData(holder->second.OneContent());
}

Material* ZimoDressController::MainMaterialOf(const std::string& holderKey) const {
    const StyleItem* item = MainItemOf(holderKey);
    for (size_t i = 0; item && i < Descriptions(*item).size(); ++i) {
        // The first description with this key decides, should an item have two.
        if (HolderKey(*item, i) == holderKey) return MaterialAt(*item, i);
    }
    return nullptr;
}

std::vector<ZimoDressController::StyleItem*> ZimoDressController::ItemsAttachedTo(const std::string& holderKey) const {
    std::vector<StyleItem*> items;
    // The key must have a holder and each attached name must be worn, or at throws. So an item has
    // to leave its holders before it leaves the worn items.
    for (const auto& name : mCurr->currMainAdditionalItemMaps.at(holderKey).NContents())
        items.push_back(CurrStyleItemDatas().at(name));
    // A copy, so callers can detach items while they go through it.
    return items;
}

}  // namespace lark
