// Preparation, characters, queries and the queues of pending changes.
#include "dress/controller/ZimoDressController.h"

#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "core/anim/ZimoSceneObjectShadow.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Text.h"

namespace lark {

// Keeps the one shared controller, carries preparation from data to models, and holds a separate
// state for each character, with mCurr pointing at the one that calls act on. Callers queue
// additions, removals or a skin for that character, ask until the assets are ready, and then apply
// the clothes with UpdateStyleItems. Preparation moves on in Update, one step a frame, after
// PrepareDressDatas and later PrepareBasicDress have set its stage. When no character is set,
// mCurr points at mNobody rather than at null, so queries still work and find nothing worn.
void ZimoDressController::OnCreate() {
    Handle<ZimoDressController>& shared = Shared<Statics>().mSharedController;
    if (shared) return Destroy();
    Object().KeepAcrossLevels();
    shared = this;
    mAssetManager = &ZimoDressAssetManager::SharedManager();

    // The five data steps weigh 0.1 each and the model step 0.5, so both stages together make one
    // bar from 0 to 1.
    mStatusStepProgressDatas[DressPrepareStatus::DataPrepare] = {
        {.1f, [this] { return mAssetManager->GlobalDataProgress(); }},
        {.1f, [this] { return mAssetManager->StylePackDatasProgress(); }},
        {.1f, [this] { return mAssetManager->SkinPackDatasProgress(); }},
        {.1f, [this] { return mAssetManager->SlotPackDatasProgress(); }},
        {.1f, [this] { return mAssetManager->ModelPackDatasProgress(); }},
    };
    mStatusStepProgressDatas[DressPrepareStatus::ModelPrepare] = {
        {.5f, [this] { return AllWillAddedStyleItemsProgress(); }},
    };
}

void ZimoDressController::PrepareDressDatas() {
    if (!mAssetManager->AllAssetDataInited())
        return Log::Error("ZimoDressMainController->PrepareBasicDress: asset data not inited !!!");
    mPrepareTotalProgress = mReadyStepProgress = 0;
    mCurrPrepareStatus = DressPrepareStatus::DataPrepare;
    mCurrPrepareStep = 0;
}

void ZimoDressController::PrepareBasicDress() {
    if (!CurrentCharacter())
        return Log::Error("ZimoDressMainController->PrepareBasicDress: main character not be set !");
    // The progress is not reset here: the model step goes on from the half that the data steps
    // have filled.
    mCurrPrepareStatus = DressPrepareStatus::ModelPrepare;
    mCurrPrepareStep = 0;
}

// Asks one step a frame. True when the last one is complete.
bool ZimoDressController::PollPrepareSteps() {
    const auto& steps = mStatusStepProgressDatas[mCurrPrepareStatus];
    if (steps.empty()) return true;

    const DressStepProgressData& step = steps.at(mCurrPrepareStep);
    const float progress = step.StepProgress();
    // With two data steps done and the third halfway, this gives 0.2 + 0.5 * 0.1 = 0.25.
    mPrepareTotalProgress = Clamp01(mReadyStepProgress + progress * step.StepProportion());
    if (progress < 1) return false;

    mReadyStepProgress += step.StepProportion();
    // The index wraps to 0 after the last step, which serves as the sign of completion and leaves
    // it ready for the next stage.
    mCurrPrepareStep = (mCurrPrepareStep + 1) % int(steps.size());
    return mCurrPrepareStep == 0;
}

void ZimoDressController::Update() {
    switch (mCurrPrepareStatus) {
        case DressPrepareStatus::DataPrepare:
            if (!mAssetManager->AllAssetDataInited() || !PollPrepareSteps()) break;
            mAssetManager->CreatePackDataRelationships();
            // The basic outfit is drawn once, when the data is complete, and later refills use
            // this same draw.
            mInitStyleItemDatas = mAssetManager->DressRandomInitStyleItemDatas();
            Log::Info("{}- ZimoDressMainController: Basic Data is Ready.", Time::Frame());
            mCurrPrepareStatus = DressPrepareStatus::DataReady;
            break;
        case DressPrepareStatus::ModelPrepare:
            if (!PollPrepareSteps()) break;
            Log::Info("{}- ZimoDressMainController: Basic Model is Ready.", Time::Frame());
            mCurrPrepareStatus = DressPrepareStatus::AllReady;
            // Setting both to 1 removes the rounding left by adding up the shares.
            mPrepareTotalProgress = mReadyStepProgress = 1;
            break;
        case DressPrepareStatus::AllReady:
            // The scale is compared each frame, and the offsets of the worn items are worked out
            // again only when it has changed.
            if (!CurrentCharacter() || CurrentCharacter()->WorldScale() == mCurrentScale) break;
            mCurrentScale = CurrentCharacter()->WorldScale();
            for (const auto& [name, item] : CurrStyleItemDatas()) DressUpdateItemPositionOffset(item, mCurrentScale.x);
            break;
        case DressPrepareStatus::Non:
        case DressPrepareStatus::DataReady: break;
    }
}

DressCharacterData* ZimoDressController::FindCharacterData(const Handle<SceneObject>& character) const {
    for (const auto& data : mDressCharacterDatas) {
        // The test of the handle keeps an empty one from matching an entry whose character is
        // gone.
        if (character && data->characterTrans == character) return data.get();
    }
    return nullptr;
}

// A character that went with its scene still holds its uses of the packs' assets.
void ZimoDressController::ForgetDestroyedCharacters() {
    for (const auto& data : mDressCharacterDatas) {
        if (data->characterTrans) continue;
        // Taking clothes off works on mCurr, so each lost character becomes current for a moment.
        // mCurr leaves the entries again before they are erased, or it would point at freed data.
        mCurr = data.get();
        TakeEverythingOff();
    }
    mCurr = &mNobody;
    std::erase_if(mDressCharacterDatas, [](const auto& data) { return !data->characterTrans; });
}

void ZimoDressController::TakeEverythingOff() {
    // Queued additions are dropped first, since the update would otherwise put them on. It also
    // runs without refilling the basics, so nothing stays on in their place.
    mCurr->willAddedStyleItemDatas.clear();
    PrepareRemoveAllStyleItems();
    UpdateStyleItems(false, false, false);
}

void ZimoDressController::SetDressCharacter(const Handle<SceneObject>& pCharacterTrans,
                                            const std::string& pRootBoneName) {
    if (!pCharacterTrans) return;
    ForgetDestroyedCharacters();
    if (!FindCharacterData(pCharacterTrans)) {
        // Each entry is allocated on its own, so pointers to the others, mCurr among them, stay
        // valid when the vector grows.
        mDressCharacterDatas.push_back(
            std::make_unique<DressCharacterData>(pCharacterTrans, pRootBoneName, CharacterShadowObjectPrefab));
        if (LooksOnTapObjectPrefab) LooksOnTapObjectPrefab->Instantiate(*pCharacterTrans);
    }
    mCurr = FindCharacterData(pCharacterTrans);
    mCurrentScale = pCharacterTrans->WorldScale();
}

void ZimoDressController::CleanDressCharacter(const Handle<SceneObject>& pCharacterTrans) {
    DressCharacterData* cleaned = FindCharacterData(pCharacterTrans);
    if (!cleaned) return;
    const Handle<SceneObject> previous = CurrentCharacter();

    mCurr = cleaned;
    TakeEverythingOff();
    // The shadow goes after the clothes because UpdateStyleItems still switches its renderer on.
    if (cleaned->characterShadow) cleaned->characterShadow->Object().Destroy();
    // One who stays current keeps her player: her new state would find it before it is gone.
    if (cleaned->characterAnimPlayer && previous != pCharacterTrans) cleaned->characterAnimPlayer->Destroy();

    mCurr = &mNobody;
    std::erase_if(mDressCharacterDatas, [&](const auto& data) { return data.get() == cleaned; });
    // The former character becomes current again. If it was the cleaned one, it gets a new, empty
    // state; if there was none, mNobody stays current.
    SetDressCharacter(previous);
}

std::string ZimoDressController::CurrSkinName() const {
    return mCurr->currSkinItemData ? mCurr->currSkinItemData->Name() : "";
}

ZimoDressController::StyleItem* ZimoDressController::CurrStyleItemData(const std::string& itemName) const {
    return StyleItemIsDressed(itemName) ? CurrStyleItemDatas().at(itemName) : nullptr;
}

bool ZimoDressController::StyleItemIsSkinned(const std::string& pSkinName) const {
    // Without a current skin the answer is false, whatever name is asked for.
    return mCurr->currSkinItemData && CurrSkinName() == pSkinName;
}

Handle<SkinnedMeshRenderer> ZimoDressController::RendererOfItem(const std::string& itemName) const {
    const DressRenderers& renderers = DressedSytleItemLinkedRenderers();
    return renderers.contains(itemName) ? renderers.at(itemName) : nullptr;
}

Handle<SkinnedMeshRenderer> ZimoDressController::RendererOfCategory(std::string_view category) const {
    for (const auto& [name, item] : CurrStyleItemDatas()) {
        if (!item->IsAdditional() && LowerCase(item->Category()) == LowerCase(std::string(category)))
            return RendererOfItem(name);
    }
    return {};
}

ZimoDressController::StyleItem* ZimoDressController::GetDressStyleCategoryItemData(
    const Handle<SceneObject>& pObj) const {
    const auto wanted = pObj ? pObj->Get<SkinnedMeshRenderer>() : nullptr;
    // Without this, an object that has no renderer would match a worn item that has none either.
    if (!wanted) return nullptr;
    for (const auto& [name, item] : CurrStyleItemDatas()) {
        if (!item->IsAdditional() && RendererOfItem(name) == wanted) return item;
    }
    return nullptr;
}

DressNames ZimoDressController::DressPriorityBackgroundNames() const {
    OrderedMap<const ZimoDressStylePackInfo*, int64_t> totals;
    for (const auto& [name, item] : CurrStyleItemDatas()) {
        if (const auto* category = mAssetManager->GetDressCategoryInfo(item->Category())) {
            totals[item->linkedIconPackBundleData->PackInfoAs<ZimoDressStylePackInfo>()] += category->weight;
        } else {
            Log::Warning("MainController->DressPriorityBackgroundNames: can NOT found weight for style pack [{}].",
                         item->Category());
        }
    }
    const ZimoDressStylePackInfo* best = nullptr;
    int64_t bestTotal = 0;
    for (const auto& [pack, total] : totals) {
        // Only a smaller total is passed over, so in a tie the later pack wins: totals of 3, 5 and
        // 5 give the third. A pack with a total of 0 can still win when no other has more.
        if (total < bestTotal) continue;
        best = pack;
        bestTotal = total;
    }
    return best ? best->prioBgs : DressNames();
}

void ZimoDressController::PrepareAddStyleItem(const std::string& pName, StyleItem* pData) {
    if (!pData || !pData->IsLinkedToModel())
        return Log::Warning("ZimoDressMainController->PrepareAddStyleItem: item [{}] has NO model.", pName);
    // An item that is already queued under this name stays, and the later call changes nothing.
    mCurr->willAddedStyleItemDatas.try_emplace(pName, pData);
}

void ZimoDressController::PrepareRemoveStyleItem(const std::string& pName, StyleItem* pData) {
    // Only what is worn under this name with this very data can be queued, so calls for other
    // items are harmless.
    if (pData && CurrStyleItemData(pName) == pData) mCurr->willRemovedStyleItemDatas.try_emplace(pName, pData);
}

void ZimoDressController::PrepareRemoveStyleItemsByUICategory(const ZimoUIDressCategoryData* pUICategoryData) {
    if (!pUICategoryData) return;
    for (const auto& [name, item] : CurrStyleItemDatas()) {
        if (pUICategoryData->Groups(item->Category())) PrepareRemoveStyleItem(name, item);
    }
}

void ZimoDressController::PrepareRemoveAllStyleItems() {
    for (const auto& [name, item] : CurrStyleItemDatas()) PrepareRemoveStyleItem(name, item);
}

void ZimoDressController::PrepareSwitchSkin(SkinItem* pData) {
    mCurr->willSwitchedSkinItemData = pData;
    // The list is taken from what is worn now and replaces that of an earlier request. Passing
    // none cancels the request.
    mCurr->willSwitchedSkinStyleItemDatas.clear();
    if (!pData) return;
    for (const auto& [name, item] : CurrStyleItemDatas()) {
        if (item->ContainSkin(pData->Name())) mCurr->willSwitchedSkinStyleItemDatas.emplace(name, item);
    }
}

float ZimoDressController::AllWillAddedStyleItemsProgress() {
    const std::string skinName = CurrSkinName();
    float sum = 0, count = 0;
    for (const DressStyleItems* items : {&mInitStyleItemDatas, &mCurr->willAddedStyleItemDatas}) {
        for (const auto& [name, item] : *items) sum += mAssetManager->StyleItemProgress(item, skinName);
        count += float(items->size());
    }
    // This is the mean over the basics and the additions, and an item in both counts twice. Two
    // basics at 1 and two additions at 0.5 give 3 / 4 = 0.75. With no items at all the result is
    // 1, without a division by zero.
    return sum < count ? sum / count : 1;
}

bool ZimoDressController::AllWillSwitchSkinItemsIsReady() {
    const SkinItem* skin = mCurr->willSwitchedSkinItemData;
    if (!skin) return true;
    bool ready = true;
    for (const auto& [name, item] : mCurr->willSwitchedSkinStyleItemDatas)
        ready &= mAssetManager->StyleItemIsReady(item, skin->Name());
    return ready;
}

bool ZimoDressController::UiCategoryIconUiAtlasesIsReady(const ZimoUIDressCategoryData* pUICategoryData) {
    if (!pUICategoryData) return true;
    bool ready = true;
    for (const auto* item : pUICategoryData->Items()) {
        // A pack that lists no atlases would keep its icons waiting for ever.
        auto& pack = *item->linkedIconPackBundleData;
        if (item->itemInfo->HasIcon() && pack.HasUiAtlases())
            ready &= pack.IsUiAtlasLoaded(item->itemInfo->iconInUiAtlas);
    }
    return ready;
}

void ZimoDressController::UpdateStyleItems(bool pShowDressEffect, bool pUpdateAnimation, bool pAddBasicIfNeeded) {
    // mNobody must not be dressed, as it stands for having no character.
    if (mCurr == &mNobody) return Log::Error("ZimoDressMainController->UpdateStyleItems: main character not be set !");
    DropAdditionsWithoutModel();
    CheckCompatibilityForWillAddedStyleItems(pAddBasicIfNeeded);

    HolderKeys orphanedKeys;
    ModelPacks touchedPacks;
    // The keys collected by the removal are passed to the adding step and then to the cleanup of
    // additional items, so these three calls must keep their order.
    RemoveStyleItems(orphanedKeys, touchedPacks);
    AddStyleItems(orphanedKeys);
    RemoveUnusedAdditionalStyleItems(orphanedKeys, touchedPacks);

    if (const auto shadow = mCurr->characterShadow ? mCurr->characterShadow->Object().Get<Renderer>() : nullptr)
        shadow->SetEnabled(true);
    // The effects read the queue of additions and need the new items' renderers, so they come
    // after the adding and before the queues are cleared.
    if (pShowDressEffect) ShowEffectsOfChange();

    mCurr->willAddedStyleItemDatas.clear();
    mCurr->willRemovedStyleItemDatas.clear();
    // The packs are cleaned only after removal and adding, so an asset that the new outfit uses
    // again is not thrown away in between.
    CleanUnusedAssets(touchedPacks);
    if (pUpdateAnimation) UpdateCharacterIdleAnimations();
}

void ZimoDressController::CleanUnusedAssets(const ModelPacks& packs) {
    for (ModelPack* pack : packs) pack->CleanAllUnusedDatas();
    mAssetManager->CleanAllUnusedModelDatas();
}

}  // namespace lark
