// The dress-up scene: the child picks clothes from the wardrobe, recolours them, and turns and zooms the heroine.
// It decides what to ask of the dress controller, and when.
#pragma once

#include "core/scene/GameSceneManagerBase.h"
#include "dress/panels/DressCategoryBar.h"
#include "dress/panels/DressCategorySteps.h"
#include "dress/panels/DressIconPanel.h"
#include "dress/scene/BackgroundEdges.h"
#include "dress/scene/SceneContentFocus.h"

namespace lark {

class AudioClip;
class GameCharacterAutoYaw;
class GameData;
class GameDressColorController;
class ZimoDressAssetManager;
class ZimoDressController;
class ZimoSceneObjectShadow;

// Clicks and gestures ask the dress controller to prepare something and set mPlayStatus;
// PlayUpdate finishes the change when its assets are ready. A change of category also passes
// through the panels' transitions, whose callbacks start the next stage.
class GameDressSceneManager : public GameSceneManagerBase {
public:
    // None holds outside play. The two Prepare values and DressSkinSwitch each wait for assets and
    // end in DressPlay, the only one that lets touches through.
    enum class PlayStatus { None, DressPrepare, DressIconPrepare, DressPlay, DressSkinSwitch };

    static constexpr const char* backgroundResourceName = "quarn_dress_background";
    static constexpr const char* needMatchedUIAtlasResourceName = "uiatlas_moravel2_dressup";

    TemplateRef uiCategoryButtonObjectPrefab;
    // Each carries a GameUIDressIconSpriteButton.
    TemplateRef uiIconItemObjectPrefab, uiIconItemEmptyObjectPrefab, uiIconClearItemObjectPrefab;

    // Also fetches the character's handles, so it has to come before the content is set up.
    void SetMainController(Handle<IZimoSceneManagerController> controller) override;
    bool ProcessBackEvent() override;

    // Null before the first step is entered and again after PlayEnd.
    const ZimoUIDressCategoryData* CurrUICategoryData() const { return mCurrUICategoryData; }

protected:
    void Init() override;
    void InitSceneElementTypes() override;
    bool IsSceneReadyForInitialization() override;
    bool IsSceneReadyForExit() override;
    void InitUI() override;
    void CleanUI() override;
    void InitContent() override;
    void CleanContent() override;
    void InitBackground() override;
    void CleanBackground() override;
    void InitBackgroundDistance() override;
    void PlayStart() override;
    void PlayUpdate() override;
    void PlayEnd() override;

    void InitSceneGestureTypes() override;
    bool AllowSceneTouch() override;
    bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
    bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override;
    bool AllowUITouch() override;
    bool ProcessButtonClick(IGameUIButtonIdentifier& button) override;

private:
    using StyleItem = ZimoDressStyleCategoryItemData;

    void SwitchDressUICategoryStep(bool forward);
    void FinishDressPrepare();
    void FinishDressIconPrepare();
    void UpdateIdleAnimation();
    void UpdatePopularValue();

    // Panels
    void InitPanels();
    void UpdateDressPanel(bool reloadCategories);
    void SwitchDressUiCategoryButtons();
    void SwitchUICategoryButton(const Handle<DressCategoryBar::Button>& button);
    // Moves the highlight after a tap on a garment of the same step, where the buttons stay. What
    // Select returns is dropped, since the current category is already the right one.
    void RefreshCategoryItems() { mCategoryBar.Select(mCategoryBar.ButtonOf(mCurrUICategoryData)); }
    void SwitchUiDressIconButtons(ZimoUIDressCategoryData* category);
    void AddIconsOf(ZimoUIDressCategoryData& category);
    void OnDressCategoryPanelAppeared(ZimoUITransitionPlayer&);
    void OnDressIconPanelDisappeared(ZimoUITransitionPlayer&);
    void OnDressCategoryButtonClicked(DressCategoryBar::Button& button);
    void OnDressIconItemClicked(DressIconPanel::Button& button);
    void OnDressIconClearItemClicked();
    void PrepareToPutOn(StyleItem& item);
    static Routine SuitItemClicked(StyleItem* item);

    // Colour slider
    StyleItem* GetSelectedDressIconCategoryItem(const ZimoUIDressCategoryData* category) const;
    void EnableDressColorSlider();
    void DisableDressColorSlider();
    Routine ActiveDressColorSlider();

    // Touch and focus
    Handle<SceneObject> PickTappedObject(Vec2 screenPosition);
    void SelectDressIconCategoryItemIcon(const StyleItem& item);
    void GrabContent(Vec2 screenPosition);
    void ZoomContent(float factor);
    // Needed after whatever lifts, scales or focuses the content, as each of these can pull an
    // edge of the backdrop into view.
    void FitToBackgroundEdges() { mBackgroundEdges.Fit(mContentRootTrans); }
    // A negative duration is replaced by one of 1 to 2 seconds, depending on how far there is to
    // go.
    Routine FocusSceneContent(FocusTarget target, float duration);
    void AutoFocusSceneContent();
    void MakeCharacterFaceToCamera();

    PlayStatus mPlayStatus = PlayStatus::None;
    // This and the other plain pointers to shared objects are set in Init and not owned.
    GameData* mData = nullptr;
    Handle<ZimoDressController> mDressController;
    ZimoDressAssetManager* mDressAssetManager = nullptr;
    GameDressColorController* mDressColorController = nullptr;
    // The one activation that may be waiting to show the slider. It is stopped whenever the slider
    // is hidden or a new activation starts.
    RoutineHandle mColorSliderActivation;
    // She answers every change with one of them, and every change ends with a purge of what nobody holds.
    std::vector<std::shared_ptr<AudioClip>> mVoices;

    // Both come from the main controller and outlast the scene's content. The root carries the
    // capsule, the auto yaw and the scale; the inner one is turned by drags and focus and carries
    // the idle animation.
    Handle<SceneObject> mCharacterRootTrans, mCharacterTrans;
    // Stays null if the character has no shadow, so each use checks it.
    Handle<ZimoSceneObjectShadow> mRoleShadow;
    Handle<GameCharacterAutoYaw> mCharacterAutoYaw;
    Handle<TextureWidget> mBackground;
    BackgroundEdges mBackgroundEdges;

    // Serves the category buttons and every sprite of the UI that has no atlas of its own.
    AtlasRef mNeedMatchedUIAtlas;
    DressCategorySteps mSteps;
    // Changes as soon as another category is asked for, while the old icons are still leaving, so
    // it can be ahead of what the screen shows. Not owned.
    ZimoUIDressCategoryData* mCurrUICategoryData = nullptr;
    DressCategoryBar mCategoryBar;
    DressIconPanel mIconPanel;
    bool mUICategoryPanelShouldReload = false;   // its buttons are rebuilt before the icons come back
    bool mUICategoryPanelShouldRefresh = false;  // only its selection is renewed

    // Stopped by a grab and by CleanContent, so that it never works against the finger or the
    // reset.
    SceneContentFocus mFocus;
    // Chosen when a drag starts and valid until the next one.
    bool mIsDragRotating = false;
    Vec3 mHitPointPos{0}, mHitPointOffset{0};  // where the content was grabbed, and how far from its root
};

}  // namespace lark
