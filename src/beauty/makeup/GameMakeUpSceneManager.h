// The make-up room. Brows, lashes, eyes and face paintings are worn like clothes; the other products are painted on
// her face's texture with a tool, and stay there until the next visit.
#pragma once

#include <optional>
#include <set>

#include "beauty/face/CloseUpSceneManager.h"
#include "beauty/makeup/MakeupCategory.h"
#include "beauty/makeup/MakeupStepData.h"
#include "beauty/paint/ZimoMakeupPaintKit.h"
#include "dress/panels/DressCategoryBar.h"
#include "dress/panels/DressCategorySteps.h"
#include "dress/panels/DressIconPanel.h"
#include "dress/scene/SceneContentFocus.h"

namespace lark {

class MeshCollider;
class ZimoDressController;

class GameMakeUpSceneManager : public CloseUpSceneManager {
public:
    enum class PlayStatus { None, DressPrepare, DressIconPrepare, DressPlay, DressSkinSwitch, DressMakeUpMode };

    static constexpr const char* kTipTag = "Res_Point";
    // Where a tool waits, under the prop root.
    static inline const Vec3 kToolRest{-.06f, -.018f, 0};

    std::string needMatchedUIAtlasResourceName = "uiatlas_quarn_makeup";
    TemplateRef uiCategoryButtonObjectPrefab;
    TemplateRef uiIconItemObjectPrefab_eyebrows_shap, uiIconItemObjectPrefab_eyelash, uiIconItemObjectPrefab_eyeline,
        uiIconItemObjectPrefab_eyeshadow, uiIconItemObjectPrefab_lip_gloss, uiIconItemObjectPrefab_lipstick,
        uiIconItemObjectPrefab_painting, uiIconItemObjectPrefab_pupil, uiIconItemObjectPrefab_rouge;
    TemplateRef uiIconClearItemObjectPrefab;  // no category shows one: a second tap takes a product off

    GameMakeUpSceneManager() : CloseUpSceneManager(.13f) { backgroundResourceName = "moravel_makeup_background_back"; }

    // None outside a visit.
    ZimoMakeupPaintKit* MakeupKit() const { return mMakeupKit.get(); }
    // The template of that category's icons; none for any other name.
    TemplateRef* IconPrefabOf(std::string_view category);
    // Sends the icons away to be rebuilt, and with them the categories if asked.
    void UpdateDressPanel(bool updateCategories);
    void ResumeDressPlayStatus() { mPlayStatus = PlayStatus::DressPlay; }

    bool ProcessBackEvent() override;

protected:
    void Init() override;
    bool IsSceneReadyForInitialization() override;
    void InitContent() override;
    void CleanContent() override;
    void InitUI() override;
    void CleanUI() override;
    void PlayStart() override;
    void PlayUpdate() override;
    void PlayEnd() override;
    bool AllowUITouch() override;
    bool ProcessButtonClick(IGameUIButtonIdentifier& button) override;

    void InitSceneGestureTypes() override;
    void InitSceneGestureMaps() override;
    bool AllowSceneTouch() override;
    bool ProcessScenePress(const FingerEvent& finger) override;
    bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
    bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override { return true; }

private:
    using StyleItem = ZimoDressStyleCategoryItemData;

    // The visit
    void PrepareFace();
    void SwitchDressUICategoryStep(bool forward);
    void FinishDressPrepare();
    void FinishDressIconPrepare();
    // Eyes and lashes that are put on this frame take the face's shape on the next.
    Routine ResetEyelashAndEyeMorph();
    void FocusSceneContent(const FocusTarget& target);
    void resetCharacterPos() { FocusSceneContent({mStartPosition, Vec3(kStartScale)}); }
    void StoreScore() const;
    MakeupCategory Category() const { return MakeupCategoryOf(mCurrItemDataName); }
    bool CategoryPaints() const;

    // Products
    void SwitchDressUiCategoryButtons();
    void SwitchUICategoryButton(const Handle<DressCategoryBar::Button>& button);
    void OnDressCategoryButtonClicked(DressCategoryBar::Button& button);
    void SwitchUiDressIconButtons(ZimoUIDressCategoryData* category);
    void AddIconsOf(ZimoUIDressCategoryData& category);
    void getCurUiIconItemObject(std::string_view category);
    void OnDressIconItemClicked(DressIconPanel::Button& button);
    void ChooseProduct(StyleItem& item);
    void DropProduct();
    std::string ProductTextureName() const;
    void SwitchMakeupStep(int index);
    void initMakeUpStepData(int index);
    void initMakeUpBrushSize(int index);
    void iconClick();
    void CleanAssets();

    // The tool
    void BringInTool();
    void PresentTool();
    void DestroyTool();
    void RemoveTutorialHand();
    bool IsOnTool(Vec2 screenPosition) const;
    Vec3 AtToolDepth(Vec2 screenPosition) const;
    void BeginDrag(const DragGesture& gesture);
    void PaintWithToolAt(Vec2 screenPosition);
    void EndDrag();
    void SetEyelashAlpha(float alpha) const;

    PlayStatus mPlayStatus = PlayStatus::None;
    Handle<ZimoDressController> mDressController;
    std::vector<Handle<SceneObject>> mHiddenItems;  // whatever she wears that is in the way
    SceneContentFocus mFocus;

    AtlasRef mNeedMatchedUIAtlas;
    DressCategorySteps mSteps{GameDressMainCategory::Makeup};
    DressCategoryBar mCategoryBar;
    DressIconPanel mIconPanel;
    bool mUICategoryPanelShouldUpdated = false;
    ZimoUIDressCategoryData* mCurrUICategoryData = nullptr;
    TemplateRef mCurrUiIconItemObjectPrefab;
    std::string mCurrItemDataName;  // of the category whose icons show
    StyleItem* mCurStyleItemData = nullptr;
    std::set<std::string> mMakeupOptionResult;            // the categories chosen from
    std::optional<WornFace::EyeShape> mFaceMegaMorphVal;  // read once a visit: nothing here changes her face's shape

    bool mMakeUpMode = false;
    Handle<SceneObject> makeupTarget;
    Handle<MeshCollider> mMeshCollider;
    std::unique_ptr<ZimoMakeupPaintKit> mMakeupKit;
    int mCurrMakeupStepIndex = -1;
    MakeupStepData mCurrMakeupStepData;

    Handle<SceneObject> mPropRootTrans, resTarget, resPoint;
    bool mDragBeganOnTool = false;
    bool mIsMakeuping = false;  // and the tool is still there
    Vec3 mResTargetOffest{0};   // from the tool to the finger
    Handle<SceneObject> mTutorialHand;
    std::set<std::string> mShownTutorials;
};

}  // namespace lark
