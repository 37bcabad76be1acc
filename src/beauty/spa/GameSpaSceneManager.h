// The spa: eight treatments, given to a copy of the heroine in a bathrobe, the stooge. Blemishes are painted on her
// face's main texture, and foam and water on its detail texture. All of it goes with her when the visit ends.
#pragma once

#include <span>

#include "beauty/spa/MarksResult.h"
#include "beauty/spa/SpaStep.h"
#include "beauty/spa/props/SpaPropManager.h"
#include "core/anim/ZimoAnimationFlowRole.h"
#include "core/scene/GameSceneManagerBase.h"
#include "dress/panels/DressCategoryBar.h"
#include "dress/panels/DressCategorySteps.h"
#include "dress/scene/BackgroundEdges.h"
#include "dress/scene/SceneContentFocus.h"
#include "engine/math/AlignedBox.h"
#include "engine/physics/Collider.h"

namespace lark {

class GameUIDragButton;
class HeadTurner;
class ParticleSystem;
class RingProgressBar;
class ScaleTween;
class SkinnedMeshRenderer;
class ZimoDressController;
class ZimoMakeupShowerhead;

// Runs the visit as a chain of treatments. A tool is pressed, dragged and dropped, and the drop
// starts a routine that ends the treatment if the tool has done its part. Rinsed treatments wait
// for the shower as well. Many methods are routines that go on over several frames, so the flags
// below decide what the child may touch meanwhile, and a method that changes one must see that it
// is set back.
class GameSpaSceneManager : public GameSceneManagerBase {
public:
    // clang-format off
    enum class PlayStatus {
        // DressPlay is the one status in which buttons and the way back to the map work. PlayEnd
        // returns to None.
        None, DressPrepare, DressIconPrepare, DressPlay, DressSkinSwitch, DressMakeUpMode, SwitchCategory,
        PressStyleIcon, ReleaseStyleIcon,
    };
    // clang-format on

    static constexpr const char* kTrayTag = "UIPanel_SpaTray";
    // InitUI finds the tray's parent object for tools by this tag, so the scene must have one.
    static constexpr const char* kTrayItemsTag = "SpaTray_Item";
    // Marks the part of a tool's button where steam, perfume and the like come out. Only the first
    // part found with it counts.
    static constexpr const char* kEffectPointTag = "Res_Point";
    static constexpr float kNozzleScale = .08f;
    // The face effect's pose under her face's object.
    static inline const Vec3 kFaceEffectPosition{0, -.024f, .5752f}, kFaceEffectEuler{90, 0, 0},
        kFaceEffectScale{.13f, .13f, .16f};

    std::string backgroundResourceName = "quarn_spa_background";
    // InitUI loads this in the form that matches the device and gives it to the sprites that have
    // no atlas.
    std::string needMatchedUIAtlasResourceName = "uiatlas_moravel2_spa";
    AtlasRef UIAtlasPropUI;
    // Templates are copied and never shown themselves. The doll becomes the stooge, and a ring is
    // made under the button each time a steam or perfume tool is picked up.
    TemplateRef dollPrefab, uiCategoryButtonObjectPrefab, trayItemPrefab, ringProgressBarPrefab, cukePrefab;
    TemplateRef SteamParticleSystem, PerfumeParticleSystem, FaceEffectObject, pimpleParticlePrefab, pimpleSignPrefab;

    // Worked out anew from the name at each call, so there is no second copy to keep in step.
    // "mask" is at index 3 and gives Mask. A name that is not in the list gives index 8, which is
    // None.
    SpaStep CurrentStep() const { return SpaStepOf(mCurrItemDataName); }
    // None has index 8 while the results end at 7, so it is ruled out before the array is read.
    bool IsFinished(SpaStep step) const { return step != SpaStep::None && mOperationsResults[size_t(step)]; }
    // The tool or the shower that takes the treatment further; none while the child cannot pick anything up.
    Handle<SceneObject> NextThingToUse();
    // That of the tool in use.
    ZimoMakeupPaintKit* MakeupKit() const { return mMakeupKit; }
    static Handle<SkinnedMeshRenderer> FindCurDressedStyleMeshRenderer(std::string_view category);

    void SetMainController(Handle<IZimoSceneManagerController> controller) override;
    bool ProcessBackEvent() override;

protected:
    void Init() override;
    bool IsSceneReadyForInitialization() override;
    void InitSceneElementTypes() override;
    void InitBackgroundDistance() override;
    void InitBackground() override;
    void CleanBackground() override;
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
    bool ProcessSceneTapAfterBase(const TapGesture& gesture) override { return true; }
    bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override { return true; }
    bool ProcessScenePress(const FingerEvent& finger) override;
    bool ProcessSceneUp(const FingerEvent& finger) override;
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;

private:
    // What the blemishes of one treatment are painted with.
    struct MakeupStepData {
        MakeupStepData();

        std::string stepType, stepName;
        int layerId = 0;
        TextureRef brushMask, eraseMask, canvasMask, patternMask;
        ZimoMakeupPattern::FillMode patternFillMode = ZimoMakeupPattern::FillMode::CanvasArea;
    };

    static constexpr int kDustLayer = 1, kWaterLayer = 100, kFadedPimpleLayer = 103;
    static constexpr const char* kFirstPimpleTool = "spa_01_pimple_01";
    static constexpr const char* kSecondPimpleTool = "spa_01_pimple_02";

    // The visit
    void StoreScore() const;
    void CleanProps();
    void CleanAssets();

    // The stooge
    void CopyAppearance();
    void RestoreAppearance() const;
    // Started at the end of InitContent and stopped with the other routines by CleanContent, so it
    // may never reach its end.
    Routine createCharacter();
    void PrepareFace();
    void CreateProps();
    void DestroyStooge();
    void PalyOperationAnimation(const IdleAnimRef& data);
    // For a pose that has to last, such as closed eyes. PalyOperationAnimationThenReStart is its
    // counterpart when the tool is put down.
    void PalyOperationAnimationThenPause(const std::string& clip);
    void PalyOperationAnimationThenReStart(const std::string& clip);
    void PalyOperationAnimationWithAfterStatus(const IdleAnimRef& data, bool pause);
    // Called with true when a drag starts and with false when the tool is put down, so the two
    // calls come as a pair.
    void PlayAnimationWithStatus(const SpaItemPropModel& item, bool isStart);
    // Plays when a ring is full, while the tool is still held, and so ahead of the drop that ends
    // the treatment.
    void FaceEffectShow();

    // Paint and marks
    void PaintInitialDirt();
    void SwitchMakeupStepCategory(const SpaCategoryPropModel& category);
    void SelectStepLayer(int layer, TextureRef picture);
    // Takes the drag updates of tools whose mode is add or delete_. Tools of mode none go to Steam
    // or Spray.
    void PaintSomething(GameUIDragButton& button);
    void TreatPimples(GameUIDragButton& button, Vec2 uv);
    void Smear(const SpaItemPropModel& item, Vec2 uv);
    void OnShowerCollision(const AlignedBox& box);
    bool CheckScourIsOver(const SpaItemPropModel& item, Vec2 uv);
    static bool IsHitMark(Vec2 uv, std::span<const Vec2> table, size_t index, float hitSize);
    // True when that completes the set, which then starts afresh.
    static bool TickOff(MarksResult& marks, std::span<const Vec2> table, Vec2 uv, float hitSize);
    // Null for a tool that has no such marks, so callers test it. Otherwise it points to a set
    // this object owns, and changes made through it last.
    MarksResult* PimpleMarksOf(const SpaItemPropModel& item);
    bool CleanMask();
    void CleanWater();
    bool CleanDust();

    // Steps
    void SwitchDressUiCategoryButtons();
    bool SwitchUICategoryButton(DressCategoryBar::Button& button);
    void BeginStepChange(DressCategoryBar::Button& button);
    void OnDressCategoryButtonClicked(DressCategoryBar::Button& button);
    void OnDressIconPanelDisappeared(ZimoUITransitionPlayer& tray);
    void OnDressIconPanelAppeared(ZimoUITransitionPlayer& tray);
    void ClickSwitchCategory();
    void ClearItemObjFun();
    void switchCategory();
    void AddToolButton(SpaItemPropModel& item);
    void FocusSceneContent();
    void FitToBackgroundEdges() const { mBackgroundEdges.Fit(mCharacterRootTrans); }
    // For treatments that are not rinsed this follows one frame after the drop, provided the
    // treatment is still the current one.
    void OnOperationFinlshed();
    Routine OnSomeOperationFinished();
    std::string NextOperation();
    static std::string GetNextOperation(SpaStep step);
    static Routine MovePanel(Handle<Panel> panel, float distance);

    // Signs
    Routine CreatSignObj(SpaStep step, TemplateRef sign);
    SceneObject& AddSign(const TemplateRef& sign);
    void CleanSign();
    void ShowPimpleSign(const MarksResult& marks, const MarksResult* doneBefore = nullptr);
    Routine PlayPimpleParticle(size_t index);

    // Tools
    static SpaStep StepOf(const SpaItemPropModel& item) { return SpaStepOf(item.categoryModel->category); }
    // A plate is handled apart: it is refused once its cucumbers are used, and its drop goes to
    // DropCuke in place of PutToolDown.
    static bool IsCukePlate(const SpaItemPropModel& item);
    // The first of the four handlers in a tool's use. It sets whether the button may be dragged,
    // and the three drag handlers return at once if not. A press that never becomes a drag ends
    // with its release here, which then has to remove the ring.
    void OnPressPropItem(GameUIDragButton& button, bool isPressed);
    void OnDragStartPropItem(GameUIDragButton& button);
    void OnDragUpdatePropItem(GameUIDragButton& button, Vec2 movement);
    void OnDragEndPropItem(GameUIDragButton& button);
    void OnPressPropItemManager(GameUIDragButton& button);
    void OnDragStartPropItemManager(GameUIDragButton& button);
    void OnDragUpdatePropItemManager(GameUIDragButton& button);
    void PutToolDown(GameUIDragButton& button);
    void PreparePanit(const GameUIDragButton& button);
    void StartSteamAndPerfume(GameUIDragButton& button);
    void Steam(GameUIDragButton& button);
    void Spray(GameUIDragButton& button);
    // Needs a ring, and mResPointTrans from the drag start.
    void FollowEffectPoint(const GameUIDragButton& button, SceneObject& particles) const;
    Vec2 EffectPoint(const GameUIDragButton& button) const;
    std::optional<RayHit> FaceUnder(const Ray& ray) const;
    bool ClosesHerEyes(const SpaItemPropModel& item) const;
    void OnRingProgressBarFinlshed();
    void DestroyRing();
    // Takes the step by value, because the current one can change before the routine resumes.
    Routine mCurrentDragFinishedSome(SpaStep step);
    // Unless it is playing.
    static void KeepSounding(const GameUIDragButton& button);
    static void StopSounding(const GameUIDragButton& button);

    // Cucumbers
    bool HasCuke() const { return mLeftCuke || mRightCuke; }
    // The plate is refused when both are on, whereas one is enough to keep ClosesHerEyes from
    // acting in a rinsed treatment.
    bool HasBothCukes() const { return mLeftCuke && mRightCuke; }
    void DropCuke(GameUIDragButton& plate);
    // Handles are passed and not references, since the routine goes on after the drop that started
    // it has returned.
    Routine MoveCukeToPosition(Handle<SceneObject> cuke, Handle<GameUIDragButton> plate);
    Routine CleanUsedCukeObject();

    // The shower
    void CreateNozzle();
    void MoveNozzle(bool intoView, float seconds = .5f);
    bool IsOnNozzle(Vec2 screenPosition) const;
    Vec3 AtNozzleDepth(Vec2 screenPosition) const;
    void BeginRinse(Vec2 screenPosition);
    void EndRinse();

    PlayStatus mPlayStatus = PlayStatus::None;
    // Set by Init. It dresses the stooge from InitContent until PlayEnd and the heroine otherwise.
    Handle<ZimoDressController> mDressController;
    // The first two come from the main controller and are hidden, not destroyed, at the end of a
    // visit. The other two are found by tag.
    Handle<SceneObject> mCharacterRootTrans, mCharacterTrans, mPropRootTrans, mNozzleRootTrans;
    Handle<TextureWidget> mBackground;
    // Filled by InitBackground, so FitToBackgroundEdges has nothing to go by before that.
    BackgroundEdges mBackgroundEdges;
    SceneContentFocus mFocus;
    AtlasRef mNeedMatchedUIAtlas;
    // Owns all tool models. resTargets, mSpaItemPropModel and the buttons hold plain pointers to
    // them.
    std::unique_ptr<SpaPropManager> mSpaPropManager;

    Handle<SceneObject> roleTemp;      // the stooge, from the start
    Handle<SceneObject> mStoogeTrans;  // the same, once she is on the stage
    // Empty until InitContent has made the doll, because it is built around that object.
    std::optional<ZimoAnimationFlowRole> mAnimRole;
    Handle<HeadTurner> mHeadTurner;
    std::optional<Color> mHairColor, mFaceColor, mBodyColor;
    std::array<float, 18> mMegaMorphs{};
    std::array<float, 4> mEyelashMegaMorphs{}, mEyeColorMegaMorphs{};
    // Category to icon of what she wears of her own features, which the stooge wears too.
    std::map<std::string, std::string> mOwnFeatures;

    Handle<SceneObject> makeupTarget;
    // While this is null FaceUnder reports a miss, so the steamer does nothing to a face that is
    // not ready.
    Handle<MeshCollider> mMeshCollider;
    // The first paints on the main texture, for pimple, pouch and concealer. The second paints on
    // the detail texture, for the other treatments.
    std::unique_ptr<ZimoMakeupPaintKit> mMainMakeupKit, mDetailTexMakeupKit;
    // Points to one of the two kits above and owns nothing. Each accepted press chooses it anew,
    // and CleanAssets clears it before they go.
    ZimoMakeupPaintKit* mMakeupKit = nullptr;
    std::optional<MakeupStepData> mCurrMakeupStepData;
    std::shared_ptr<ZimoMakeupMask> mWaterZimoMakeupMask;
    std::shared_ptr<ZimoMakeupPattern> mWaterZimoMakeupPattern;
    std::shared_ptr<ZimoMakeupBrush> mNozzileCleanZimoMakeupBrush;
    bool mWaterUsed = false, isDustCleaned = false;
    // Six places each, numbered 0 to 5. With five done AllFinished is false, and the sixth makes
    // it true. Position 6 would throw, so a table of places must not be longer than its set.
    MarksResult mCleanserSmearResult{6}, mCleanserScourResult{6}, mCorneumSmearResult{6}, mCorneumScourResult{6};
    MarksResult mPimpleSmearResult{6}, mPimpleScourResult{6}, mMaskSmearResult{6}, mMaskScourResult{6};
    // Two places are enough here, so positions 0 and 1 complete the set.
    MarksResult mPouchSmearResult{2}, mConcealerSmearResult{2};

    DressCategorySteps mSteps{GameDressMainCategory::Spa};
    DressCategoryBar mCategoryBar;
    ZimoUIDressCategoryData* mCurrUICategoryData = nullptr;
    // PlayEnd sets this, so that the panel of the last visit is not taken for the current one.
    bool mUICategoryPanelShouldReload = false;
    Handle<ZimoUITransitionPlayer> mUiDressIconTransition;  // the tray's
    Handle<SceneObject> PanelSpaItemParent;
    // The models sit in a std::list, whose elements keep their addresses when others are added, so
    // these pointers stay good. CleanProps empties the vector.
    std::vector<SpaItemPropModel*> resTargets;  // the tools in the tray
    // The first name decides CurrentStep, and with it which tools and rules apply.
    std::string mCurrItemDataName, mLastItemDataName;
    // Indexed by SpaStep, with no entry for None. StoreScore counts the true ones at the end of
    // the visit.
    std::array<bool, kSpaStepNames.size()> mOperationsResults{};
    // Set when a ring is full, and read at the drop. It is cleared one frame later, except in the
    // rinsed treatments, where it stays for the shower.
    bool mIsCurrentMaskFinished = false;  // the tools have done their part
    bool isCollisionFinished = false;     // and so has the shower
    // While isAutoToNexting is true, tools are refused and buttons do not react, so the child
    // cannot interfere with the change.
    bool mIsClickSwitchCategory = false, isAutoToNexting = false;

    // Emptied by CleanSign whenever a tool is accepted or let go, and when the UI is taken down.
    std::vector<Handle<SceneObject>> mSignObj;
    // Each turns true when its tool is dropped with the work done.
    bool pouchSignUsed = false, concealerSignUsed = false;
    Handle<SceneObject> PimpleParticleSystemObject;

    // Turned off by an accepted press and on again by its release. A refused button changes
    // neither, which keeps a second finger from freeing the first one's tool.
    bool allowProcess = true;                       // no tool is held
    // Points into mSpaPropManager. It keeps its value after the drop, so it does not tell whether
    // a tool is held now.
    SpaItemPropModel* mSpaItemPropModel = nullptr;  // the tool that was dragged last
    // Looked up afresh at each drag start, as every button has its own.
    Handle<SceneObject> mResPointTrans;             // where it acts
    // At most one exists, made by the press and removed at the drop, or at the release if there
    // was no drag. Drag updates also use it as a gate: without a ring there is no steaming or
    // spraying.
    Handle<RingProgressBar> mRingProgressBar;
    // Both are kept for the whole visit and moved to the tool in use. PutToolDown stops both
    // whatever the tool was, so they must exist before the first drop.
    Handle<ParticleSystem> mSteamParticleSystemClone, mPerfumeParticleSystemClone;

    std::vector<Handle<SceneObject>> mCukeObjs;
    bool mLeftCuke = false, mRightCuke = false;
    // Once true, the plate stays refused even though no cucumber is on her eyes.
    bool mCukeFinished = false;  // a whole pair has been rinsed off

    Handle<SceneObject> mNozzleRes, mNozzleLookAt;
    Handle<ScaleTween> mNozzleResTweenScale;
    Handle<ParticleSystem> mNozzleParticle;
    Handle<ZimoMakeupShowerhead> showerhead;
    Vec3 mNozzleTargetOffest{0};  // from the shower to the finger
    // Turns the two touch gates opposite ways: scene touches always pass, so the finger keeps hold
    // of the shower, while buttons and tools are refused.
    bool isNozzleResMoving = false;
};

}  // namespace lark
