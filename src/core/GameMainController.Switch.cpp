/*
 * Leads the game from one scene to the next and keeps the path back. A leaving scene starts
 * SceneSwitchTransition, which closes the curtain, waits for the old scene to finish, activates
 * the new one and opens again when it is ready. The scenes and the routine meet through flags that
 * the routine waits for and clears. Managers that are kept wait inactive in mRetainedSceneManagers
 * until they are entered again or dropped from the history.
 */
#include "core/GameMainController.h"

#include "core/scene/GameSceneManagerBase.h"
#include "core/widgets/GameGesturePanel.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/anim/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "platform/GamePluginManager.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {

namespace {

// The switch looks at its flags after the scene managers have had their frame.
Wait AtFrameEndUntil(std::function<bool()> condition) { return Until(std::move(condition), Wait::Moment::EndOfFrame); }

// Clearing the flag makes one signal count for one wait. The pointer must outlive the routine, as
// the controller's own members do.
Routine TakeFlag(bool* flag) {
    co_await AtFrameEndUntil([flag] { return *flag; });
    *flag = false;
}

}  // namespace

// Non is also the answer during a switch, between the old scene's dismissal and the new one's
// activation.
GameSceneId GameMainController::CurSceneId() const {
    return mCurrSceneManager ? mCurrSceneManager->SceneId() : GameSceneId::Non;
}

// Drops the current scene and aims at the one before. Map, Spa, Dress becomes Map, Spa with Spa as
// the target; a history of one entry or none leads to Map.
void GameMainController::WillReturnPrevScene() {
    if (!mPassedSceneIds.empty()) mPassedSceneIds.pop_back();
    mWillEnteredSceneId = mPassedSceneIds.empty() ? GameSceneId::Map : mPassedSceneIds.back();
}

void GameMainController::OnSceneWillExit(ZimoSceneManagerBase& scene) {
    // A scene that is not the current one can't start a switch.
    if (&scene != mCurrSceneManager.Get()) return;
    // The row of the scene to come, not of the one leaving, decides whether the leaving scene is
    // kept. Without a row the flag stays as it was.
    if (const auto next = mSceneManagerDatas.find(mWillEnteredSceneId); next != mSceneManagerDatas.end()) {
        scene.SetIsSceneRetained(next->second.isAdditive);
    }
    // Cleared before the routine starts, so that it can't take an earlier scene's exit for this
    // one.
    mOldSceneDidExit = false;
    // A scene that leaves at once finds the last switch still tidying up.
    mSwitch.Stop();
    mSwitch = Start(SceneSwitchTransition(mWillEnteredSceneId));
}

void GameMainController::OnSceneDidExit(ZimoSceneManagerBase& scene) {
    scene.Object().SetActive(false);
    if (&scene == mCurrSceneManager.Get()) {
        // The current scene is just switched off here, because DismissOldScene decides whether to
        // keep or destroy it. Others are destroyed at once.
        mOldSceneDidExit = true;
    } else {
        scene.Object().Destroy();
    }
}

Routine GameMainController::SceneSwitchTransition(GameSceneId next) {
    mSceneSwitchTransitionFinished = false;
    mSceneTransitionIsPlaying = true;
    // The cameras have to draw while the curtain closes, since the old scene is still in view.
    Shared<Graphics>().SetScreenCovered(false);
    co_await CoverScreen();
    mSceneTransitionIsPlaying = false;
    // The closed curtain hides every camera before its own, which then draw only what is new to the driver.
    Shared<Graphics>().SetScreenCovered(true, mOverlay ? mOverlay->GetInChildren<Camera>() : Handle<Camera>());

    co_await DismissOldScene();
    // The first switch alone does this, while the curtain hides the wait.
    if (!mBasicDressStartPrepared) co_await PrepareBasicDress();
    // Without an overlay it is the mask that hides the new scene until it is ready.
    if (mOverlay) mScreenMask->SetMaskColor(Color::Clear);
    mGesturePanel->ResetShowedGestureTypes();
    // Set again from the routine's own copy, as the member may have changed during the waits
    // above.
    mWillEnteredSceneId = next;
    ActivateWillEnteredScene();
    co_await TakeFlag(&mNewSceneWillEnter);
    // Unlike the scene flags, this one is not cleared here.
    co_await AtFrameEndUntil([this] { return mCopyDressStartPrepared; });
    // The curtain stays until the new scene's pictures are decoded, so that none of them pops in as it opens, and
    // until the renderer has met every kind of draw that the scene makes.
    co_await AtFrameEndUntil([] { return !PicturesAreDecoding() && !Shared<Graphics>().IsPreparingDraws(); });
    Shared<Graphics>().SetScreenCovered(false);

    // Off and on again: the music starts over, and every new sound follows the switch.
    const bool musicIsOn = MusicIsOn();
    // SetMusicIsOn ignores a value that is already set, so it takes both calls to restart the
    // sound. If music was off, neither does anything.
    SetMusicIsOn(false);
    SetMusicIsOn(musicIsOn);

    mSceneTransitionIsPlaying = true;
    co_await UncoverScreen();
    mSceneTransitionIsPlaying = false;

    co_await TakeFlag(&mNewSceneDidEnter);
    co_await ZimoGlobalDefs::CleanUnusedAssets();
    mSceneSwitchTransitionFinished = true;
}

Routine GameMainController::CoverScreen() {
    mTransition = Random::Pick(mSceneTransitionDatas);
    // On a low-end device, or when the template can't be loaded, there is no overlay and the black
    // mask takes over, along with the system's activity indicator.
    if (!ZimoPlatformSpecialSettings::IsLowEndDevice()) {
        if (const auto prefab = Load<ObjectTemplate>(mTransition.nameInResources)) mOverlay = prefab->Instantiate();
    }
    if (!mOverlay) {
        mPluginManager->StartActivityIndicator(Localize("txt_loading_info_processing"));
        mScreenMask->SetColliderEnabled(true);
        co_await mScreenMask->FadeMask(Color::Black, 1);
        co_return;
    }
    mOverlay->KeepAcrossLevels();
    // Counts up to 82 percent. Halfway through the clip it shows int(.5 * 83) + 1 = 42; the end
    // would give 84 and is held at 82.
    co_await PlayOverlayClip(mTransition.inAnimationName, 1, 83, 82);
    for (const auto& animator : mOverlay->GetAllInChildren<Animator>()) animator->Play(mTransition.idleAnimationName);
}

Routine GameMainController::UncoverScreen() {
    if (mOverlay) {
        // Goes on from 83: halfway shows 93, and the end, which would give 103, is held at 100.
        co_await PlayOverlayClip(mTransition.outAnimationName, 83, 20, 100);
        // The handle is not reset, so CoverScreen's test for an overlay relies on it reading as
        // empty once the object is gone.
        mOverlay->Destroy();
        co_return;
    }
    co_await mScreenMask->FadeMask(Color::Clear, 1);
    mScreenMask->SetColliderEnabled(false);
    mPluginManager->StopActivityIndicator();
}

// The first animator drives the counter, and the routine ends as soon as any one of them stops.
// The name is taken by value because it is used across waits.
Routine GameMainController::PlayOverlayClip(std::string clip, int firstPercent, float percentSpan, int lastPercent) {
    const auto animators = mOverlay->GetAllInChildren<Animator>();
    const auto counter = mOverlay->GetInChildren<Label>();
    for (const auto& animator : animators) animator->Play(clip);
    const AnimationState* state = animators.empty() ? nullptr : animators.front()->State(clip);
    // Without animators or without this clip there is nothing to time, so the switch goes straight
    // on.
    if (!state) co_return;
    do {
        const int percent = std::min(int(state->NormalizedTime() * percentSpan) + firstPercent, lastPercent);
        counter->text = fmt::format("{}%", percent);
        co_await EndOfFrame();
    } while (std::ranges::all_of(animators, [](const auto& animator) { return animator->IsPlaying(); }));
}

Routine GameMainController::DismissOldScene() {
    // The old manager must have reported its exit before it is stored or destroyed.
    co_await TakeFlag(&mOldSceneDidExit);
    if (mCurrSceneManager->IsSceneRetained()) {
        mRetainedSceneManagers[mCurrSceneManager->SceneId()] = mCurrSceneManager;
    } else {
        mCurrSceneManager->Object().Destroy();
    }
    mCurrSceneManager = nullptr;
    if (mPluginManager->ShouldCleanAssetsAfterSceneExited()) co_await ZimoGlobalDefs::CleanUnusedAssets();
}

Routine GameMainController::PrepareBasicDress() {
    // Set before the first wait, so that a later switch does not begin the preparation again.
    mBasicDressStartPrepared = true;
    mDressController->PrepareDressDatas();
    // The character is handed over and dressed only after the dress data has arrived.
    co_await AtFrameEndUntil([this] { return mDressController->AllsDressDataPrepareIsReady(); });
    mDressController->SetDressCharacter(mSceneMainCharacterTrans, GameData::CharacterRootBoneName());
    mDressController->PrepareBasicDress();
    co_await AtFrameEndUntil([this] { return mDressController->AllBasicDressPrepareIsReady(); });
}

void GameMainController::ActivateWillEnteredScene() {
    // Takes the target and leaves Non behind, so an old target is not used for a later switch.
    GameSceneId id = std::exchange(mWillEnteredSceneId, GameSceneId::Non);
    // Cleared before the manager becomes active, because it may signal as soon as it is.
    mNewSceneWillEnter = mNewSceneDidEnter = false;

    // Extracting removes the entry, so a manager is either current or retained and never both.
    const auto retained = mRetainedSceneManagers.extract(id);
    if (retained) {
        mCurrSceneManager = retained.mapped();
        mCurrSceneManager->Object().SetActive(true);
    } else if (!(mCurrSceneManager = CreateSceneManager(id))) {
        Log::Error("GameMainController->ActivateWillEnteredScene: the scene {} has no usable template.", NameOf(id));
        // Map is the fallback for other scenes, so its own failure has to end here or the call
        // would repeat without end.
        if (id == GameSceneId::Map) return;
        mWillEnteredSceneId = GameSceneId::Map;
        return ActivateWillEnteredScene();
    }
    RecordInHistory(id);
    Log::Info("{}{}{}", Time::Frame(), retained ? " activate existed scene :" : " create new scene :", NameOf(id));
}

// Entering a scene that is already in the history cuts off what came after it. With Map, Role,
// Spa, Dress, entering Role drops Dress and Spa and destroys their managers if they were retained.
void GameMainController::RecordInHistory(GameSceneId id) {
    if (std::ranges::count(mPassedSceneIds, id) == 0) mPassedSceneIds.push_back(id);
    // The line above makes sure that the id is present, so the loop stops before the list is
    // empty.
    for (; mPassedSceneIds.back() != id; mPassedSceneIds.pop_back()) {
        const auto retained = mRetainedSceneManagers.extract(mPassedSceneIds.back());
        if (retained) retained.mapped()->Object().Destroy();
    }
}

// Returns an empty handle for an unknown id, a missing template or a template without a manager;
// ActivateWillEnteredScene then turns to Map.
Handle<GameSceneManagerBase> GameMainController::CreateSceneManager(GameSceneId id) {
    const auto row = mSceneManagerDatas.find(id);
    const TemplateRef prefab =
        row == mSceneManagerDatas.end() ? nullptr : Load<ObjectTemplate>(row->second.managerNameInResources);
    if (!prefab) return {};

    SceneObject& object = ZimoGlobalDefs::AddChild(Object(), row->second.managerNameInResources, prefab);
    const auto manager = object.Get<GameSceneManagerBase>();
    if (manager) {
        manager->SetMainController(this);
        manager->SetSceneId(id);
    } else {
        // The object was already added under the controller and would stay there unused.
        object.Destroy();
    }
    return manager;
}

}  // namespace lark
