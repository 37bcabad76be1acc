// Puts clothes on characters. It sits on an object of the main level, outlives every scene and hosts the downloads.
//
// One character is current, and everything here acts on that one. A change is queued with the Prepare… operations,
// polled once a frame until it is ready, and then applied with UpdateStyleItems or UpdateDressSkin.
#pragma once

#include <set>

#include "dress/controller/DressCharacterData.h"
#include "dress/controller/DressStepProgressData.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lark {

class ParticleSystem;
class ZimoDressAssetManager;
class ZimoUIDressCategoryData;

class ZimoDressController : public Component {
public:
    using StyleItem = ZimoDressStyleCategoryItemData;
    using SkinItem = ZimoDressSkinCategoryItemData;
    using ModelPack = ZimoDressModelPackBundleRefData;
    enum class DressPrepareStatus { Non, DataPrepare, DataReady, ModelPrepare, AllReady };

    TemplateRef DressLightEffectObjectPrefab;  // carries a ZimoSkinnedMeshParticleEffect
    TemplateRef CharacterShadowObjectPrefab;   // carries a renderer
    // Built on each character: what a tap may show on her, so that a curtain makes its kinds of draw.
    TemplateRef LooksOnTapObjectPrefab;

    static Handle<ZimoDressController> SharedController() { return Shared<Statics>().mSharedController; }

    // Preparation

    void PrepareDressDatas();
    bool AllsDressDataPrepareIsReady() const { return mCurrPrepareStatus == DressPrepareStatus::DataReady; }
    void PrepareBasicDress();
    bool AllBasicDressPrepareIsReady() const { return mCurrPrepareStatus == DressPrepareStatus::AllReady; }
    float BasicDressPrepareTotalProgress() const { return mPrepareTotalProgress; }

    // Characters

    void SetDressCharacter(const Handle<SceneObject>& pCharacterTrans, const std::string& pRootBoneName = {});
    void CleanDressCharacter(const Handle<SceneObject>& pCharacterTrans);
    Handle<SceneObject> CurrentCharacter() const { return mCurr->characterTrans; }

    // Queries

    bool StyleItemIsDressed(const std::string& pName) const { return mCurr->currStyleItemDatas.contains(pName); }
    StyleItem* CurrStyleItemData(const std::string& itemName) const;
    const DressStyleItems& CurrStyleItemDatas() const { return mCurr->currStyleItemDatas; }
    bool StyleItemIsSkinned(const std::string& pSkinName) const;
    const DressRenderers& DressedSytleItemLinkedRenderers() const { return mCurr->dressedSytleItemLinkedRenderers; }
    Handle<SkinnedMeshRenderer> RendererOfItem(const std::string& itemName) const;
    // Of the first worn main item of the category, whatever the case of its letters.
    Handle<SkinnedMeshRenderer> RendererOfCategory(std::string_view category) const;
    // The worn main item whose model is that object.
    StyleItem* GetDressStyleCategoryItemData(const Handle<SceneObject>& pObj) const;
    // Of the style pack that the worn items weigh most in; empty when there is none.
    DressNames DressPriorityBackgroundNames() const;

    // Pending changes

    void PrepareAddStyleItem(const std::string& pName, StyleItem* pData);
    void removePrepareAddStyleItem(const std::string& pName) { mCurr->willAddedStyleItemDatas.erase(pName); }
    void PrepareRemoveStyleItem(const std::string& pName, StyleItem* pData);
    void PrepareRemoveStyleItemsByUICategory(const ZimoUIDressCategoryData* pUICategoryData);
    void PrepareRemoveAllStyleItems();
    void PrepareSwitchSkin(SkinItem* pData);
    void PrepareRandomStyleItems(bool pRandAll);
    // From category name to icon name.
    void PrepareDesignStyleItems(std::map<std::string, std::string> pStyleNames);

    // Readiness. Asking drives the downloads.

    float AllWillAddedStyleItemsProgress();
    bool AllWillAddedStyleItemsIsReady() { return AllWillAddedStyleItemsProgress() >= 1; }
    bool AllWillSwitchSkinItemsIsReady();
    bool UiCategoryIconUiAtlasesIsReady(const ZimoUIDressCategoryData* pUICategoryData);

    // Applying

    void UpdateStyleItems(bool pShowDressEffect, bool pUpdateAnimation, bool pAddBasicIfNeeded);
    void UpdateDressSkin();
    void CheckCompatibilityForWillAddedStyleItems(bool pAddBasicIfNeeded);
    static bool StyleItemIsCompatible(const StyleItem* pItemData, const StyleItem* pOtherItemData);
    ZimoDressSlotItemInfo CollectDressedUICategorySlotInfo(const ZimoUIDressCategoryData* pUICategoryData) const;

    // Materials. Each takes or gives back uses in the pack; a material that is gone may be passed as none.

    static MaterialRef StyleItemGenerateMaterial(const ZimoDressMaterialInfo& pMaterialInfo,
                                                 const std::string& pSkinName, ModelPack& pBundleData);
    static void StyleItemUpdateMaterialInfo(Material& pMaterial, const ZimoDressMaterialInfo& pMaterialInfo,
                                            const std::string& pSkinName, ModelPack& pBundleData);
    static void StyleItemResumeMaterialInfo(Material* pMaterial, const ZimoDressMaterialInfo& pMaterialInfo,
                                            const std::string& pSkinName, ModelPack& pBundleData);
    static void StyleItemSetMaterialPropertyInfo(Material& pMaterial,
                                                 const ZimoDressMaterialPropertyInfo& pPropertyInfo,
                                                 ModelPack& pBundleData);
    static void StyleItemUnsetMaterialPropertyInfo(Material* pMaterial,
                                                   const ZimoDressMaterialPropertyInfo& pPropertyInfo,
                                                   ModelPack& pBundleData);

    // Effects

    void SetMainCharacterSuitEffect(Handle<ParticleSystem> effect);
    bool DressSoundEffectDisabled() const { return mDressSoundEffectDisabled; }
    void SetDressSoundEffectDisabled(bool disabled) { mDressSoundEffectDisabled = disabled; }
    Routine DressShowSuitEffect(bool pIsShowed, float pDuration);
    void DressShowDressedEffect(const StyleItem* pItemData, float pFactor, bool pIsLooped, bool pSoundEnabled);
    void ShowTappedDressEffect(const StyleItem* pItemData);
    void DressShowPhotoSuitEffect();
    void DressShowPhotoDressedEffect();

    // Idle animation

    void UpdateCharacterIdleAnimations();
    // Empty when the item allows every clip.
    DressNames GetStyleItemSpecialAnimationNames(const StyleItem* pItemData) const;
    void SwitchCharacterIdleAnimation();
    void StopCharacterIdleAnimation(bool pIsStoped);

protected:
    void OnCreate() override;
    void Update() override;

private:
    struct Statics {
        Handle<ZimoDressController> mSharedController;
    };
    using HolderKeys = std::set<std::string>;
    using ModelPacks = std::set<ModelPack*>;

    bool PollPrepareSteps();
    DressCharacterData* FindCharacterData(const Handle<SceneObject>& character) const;
    void ForgetDestroyedCharacters();
    void TakeEverythingOff();
    std::string CurrSkinName() const;

    void SettleConflictsAmongAdditions();
    void RefillBasicItems();

    void DropAdditionsWithoutModel();
    void RemoveStyleItems(HolderKeys& pNeedReAddedAdditionalItemMapKeys, ModelPacks& pWillCleanedBundleDatas);
    void AddStyleItems(HolderKeys& pNeedReAddedAdditionalItemMapKeys);
    void RemoveUnusedAdditionalStyleItems(const HolderKeys& pUnusedAdditionalItemMapKeys,
                                          ModelPacks& pWillCleanedBundleDatas);
    void DressUpdateItemPositionOffset(const StyleItem* pItemData, float pCharacterScale);
    void CleanUnusedAssets(const ModelPacks& packs);

    bool PutOnMain(StyleItem& item, HolderKeys& orphanedKeys);
    bool PutOnAdditional(StyleItem& item, const HolderKeys& orphanedKeys);
    void TakeOffMain(const StyleItem& item, HolderKeys& orphanedKeys);
    void TakeOffAdditional(const StyleItem& item);
    void MarkTakenOff(StyleItem& item);
    void SetCurrSkin(SkinItem& skin);
    std::vector<Handle<SceneObject>> BonesFor(const DressNames& boneNames) const;
    void BuildMaterials(const StyleItem& item, const std::string& skinName, HolderKeys& orphanedKeys);
    void ReleaseMaterials(const StyleItem& item, HolderKeys& orphanedKeys);
    void ApplyAdditional(const StyleItem& item, const std::string& skinName, const std::string& onlyKey = {});
    void ResumeAdditional(const StyleItem& item, const std::string& onlyKey = {});
    void ResumeDescription(const StyleItem& item, size_t index, Material* material);
    Material* MaterialAt(const StyleItem& item, size_t index) const;
    const StyleItem* MainItemOf(const std::string& holderKey) const;
    std::vector<StyleItem*> ItemsAttachedTo(const std::string& holderKey) const;
    Material* MainMaterialOf(const std::string& holderKey) const;

    void ShowEffectsOfChange();
    bool ShowCategorySparkle(const StyleItem& item, bool soundEnabled);
    void PlayEffectSound(const SceneObject& effect) const;

    DressPrepareStatus mCurrPrepareStatus = DressPrepareStatus::Non;
    int mCurrPrepareStep = 0;
    float mPrepareTotalProgress = 0;
    float mReadyStepProgress = 0;
    std::map<DressPrepareStatus, std::vector<DressStepProgressData>> mStatusStepProgressDatas;
    ZimoDressAssetManager* mAssetManager = nullptr;

    Handle<ParticleSystem> mCharacterSuitEffect;
    int mCharacterSuitEffectId = -1;
    bool mDressSoundEffectDisabled = false;

    DressStyleItems mInitStyleItemDatas;  // the basic outfit, the same for every character
    std::vector<std::unique_ptr<DressCharacterData>> mDressCharacterDatas;
    DressCharacterData mNobody;
    DressCharacterData* mCurr = &mNobody;
    Vec3 mCurrentScale{1};
};

}  // namespace lark
