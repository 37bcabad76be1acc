/*
 * Ties a scene to the game around it: buttons with ids, the back key, the timing of a visit,
 * objects made while it runs, sound and mirrored backdrops. Clicks from both kinds of button meet
 * in DispatchClick and go on by id to ProcessButtonClick, which a scene overrides for its own ids.
 * EnterGameScene stores the destination and then calls PlayEnd, which starts the exit steps of
 * ZimoSceneManagerBase. SetMainController has to run before the back key or the music is used.
 */
#include "core/scene/GameSceneManagerBase.h"

#include "core/GameMainController.h"
#include "core/anim/Voice.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "publisher/HSDKMgr.h"
#include "publisher/ZimoAdRewardController.h"

namespace lark {

void GameSceneManagerBase::SetMainController(Handle<IZimoSceneManagerController> controller) {
    ZimoSceneManagerBase::SetMainController(controller);
    // ProcessBackEvent and PlaySceneMusic call through this handle without a check, so the
    // controller passed in must be a GameMainController.
    mGameMainController = controller.As<GameMainController>();
}

void GameSceneManagerBase::Init() {
    ZimoSceneManagerBase::Init();
    mRecordedActivitiesTimeCount = false;
}

void GameSceneManagerBase::Clean() {
    // Done outside the base Clean, which returns early for a scene that has built nothing or has
    // already ended; the tracked objects have to go in those cases too.
    CleanDynamicChildObjects();
    ZimoSceneManagerBase::Clean();
}

void GameSceneManagerBase::PlayUpdate() {
    ZimoSceneManagerBase::PlayUpdate();
    // The exchange sets the flag on the first playing frame, whether or not the scene has a name,
    // so later frames stop here without another lookup.
    if (std::exchange(mRecordedActivitiesTimeCount, true) || !NameDurationEvent()) return;
    Log::Warning("playUpdate -> {}", mSceneName);
    ZimoAdRewardController::SharedController().ActivitiesTimeCountNotWithPara(mSceneName);
}

void GameSceneManagerBase::PlayEnd() {
    // The base PlayEnd moves the status on, so this must be tested first. Without it a second call
    // would report the end of the same visit again.
    if (!IsPlaying()) return;
    ZimoSceneManagerBase::PlayEnd();
    if (!NameDurationEvent()) return;
    Log::Warning("playEnd -> {}", mSceneName);
    ZimoAdRewardController::SharedController().EndActivitiesTimeCountNotWithPara(mSceneName);
}

// Start and end of a visit both build the name here, so the two events match: a scene listed as
// "garden" gives "garden_duration_unlocked". An id that is not listed, or has an empty name,
// answers false, leaves mSceneName as it was and sends no event.
bool GameSceneManagerBase::NameDurationEvent() {
    const auto& names = GameData::SharedData().mSceneName;
    const auto name = names.find(mSceneId);
    if (name == names.end() || name->second.empty()) return false;
    mSceneName = name->second + "_duration_unlocked";
    return true;
}

bool GameSceneManagerBase::ProcessBackEvent() {
    if (Shared<Application>().IsAndroid() && HSDKMgr::Instance().OnBackPressed()) return true;
    // While a scene switch is still running the key is used up by answering true, so the scene
    // does not act on it.
    if (!mGameMainController->SceneSwitchTransitionFinished()) return true;
    return ZimoSceneManagerBase::ProcessBackEvent();
}

void GameSceneManagerBase::EnterGameScene(GameSceneId id) {
    if (!IsPlaying()) return;
    // Stored before PlayEnd starts the exit. Once the scene is leaving, the check above keeps a
    // second click from changing the destination.
    GameMainController::SharedController()->mWillEnteredSceneId = id;
    PlayEnd();
}

void GameSceneManagerBase::OnSpriteButtonClicked(SpriteButtonWidget& button) { DispatchClick(button); }

void GameSceneManagerBase::OnSwitchSpriteButtonClicked(SwitchButtonWidget& button) { DispatchClick(button); }

void GameSceneManagerBase::DispatchClick(Component& button) {
    // The id interface is looked up at run time, so a button without one is ignored rather than
    // treated as an error.
    auto* identifier = dynamic_cast<IGameUIButtonIdentifier*>(&button);
    if (identifier && AllowUITouch()) ProcessButtonClick(*identifier);
}

void GameSceneManagerBase::OnSpriteButtonPressed(SpriteButtonWidget& button, bool isDown) {
    if (!AllowUITouch()) return;
    // The scene hears of the press before the button changes its look. A button without an id
    // still shows as pressed.
    if (auto* identifier = dynamic_cast<IGameUIButtonIdentifier*>(&button)) ProcessButtonPress(*identifier, isDown);
    button.SetPressed(isDown);
}

void GameSceneManagerBase::OnSwitchSpriteButtonPressed(SwitchButtonWidget& button, bool isDown) {
    if (AllowUITouch()) button.SetPressed(isDown);
}

bool GameSceneManagerBase::ProcessButtonClick(IGameUIButtonIdentifier& button) {
    switch (button.ButtonId()) {
        case GameButtonId::Common_Home: EnterGameScene(GameSceneId::Main); return true;
        case GameButtonId::Common_Map: EnterGameScene(GameSceneId::Map); return true;
        // Answers true like the cases above: the id was handled here, even if EnterGameScene
        // ignored the request because the scene was not playing.
        case GameButtonId::Common_Music: mMainController->SetMusicIsOn(!mMainController->MusicIsOn()); return true;
        default: return false;
    }
}

void GameSceneManagerBase::WireButton(SpriteButtonWidget& button) {
    // The handlers are virtual, so these member pointers reach a scene's override when it has one.
    button.onWidgetClicked.Subscribe(this, &GameSceneManagerBase::OnSpriteButtonClicked);
    button.onWidgetPressed.Subscribe(this, &GameSceneManagerBase::OnSpriteButtonPressed);
}

void GameSceneManagerBase::WireButton(SwitchButtonWidget& button) {
    button.onWidgetClicked.Subscribe(this, &GameSceneManagerBase::OnSwitchSpriteButtonClicked);
    button.onWidgetPressed.Subscribe(this, &GameSceneManagerBase::OnSwitchSpriteButtonPressed);
}

void GameSceneManagerBase::WireButtons(const Handle<SceneObject>& root) {
    if (!root) return;
    for (const auto& button : root->GetAllInChildren<GameUISpriteIDButton>()) WireButton(*button);
    for (const auto& button : root->GetAllInChildren<GameUISwitchSpriteIDButton>()) WireButton(*button);
}

void GameSceneManagerBase::UnwireButtons(const Handle<SceneObject>& root) {
    if (!root) return;
    const auto unwire = [this](const auto& buttons) {
        for (const auto& button : buttons) {
            button->onWidgetClicked.Unsubscribe(this);
            button->onWidgetPressed.Unsubscribe(this);
        }
    };
    // A button may have been switched off since it was wired. Looking at active ones alone would
    // leave it subscribed to this scene.
    unwire(root->GetAllInChildren<GameUISpriteIDButton>(Inactive::Include));
    unwire(root->GetAllInChildren<GameUISwitchSpriteIDButton>(Inactive::Include));
}

Handle<SceneObject> GameSceneManagerBase::AddDynamicChild(const Handle<SceneObject>& parent,
                                                          const TemplateRef& prefab) {
    if (!prefab) {
        Log::Error("Dynamic Object Prefab is null");
        return {};
    }
    const Handle<SceneObject> child = ZimoGlobalDefs::AddChild(parent, prefab);
    // Tracked before AddDynamicChildObject looks for the component, so an object that lacks the
    // wanted type is still destroyed with the rest.
    mDynamicGenerateObjects.push_back(child);
    return child;
}

void GameSceneManagerBase::RemoveDynamicChildObject(const Handle<SceneObject>& object) {
    // The argument may be an element of the list.
    SceneObject* doomed = object.Get();
    // The raw pointer outlives the erase, which may shift or drop the handle that the argument
    // refers to. An object that is not in the list is left alone.
    if (doomed && std::erase(mDynamicGenerateObjects, doomed) > 0) doomed->Destroy();
}

void GameSceneManagerBase::CleanDynamicChildObjects() {
    // The list is emptied before the first Destroy, so a call that comes back to it from there
    // cannot disturb this loop.
    for (const auto& object : std::exchange(mDynamicGenerateObjects, {})) {
        if (object) object->Destroy();
    }
}

void GameSceneManagerBase::PlayAudio(const std::optional<ZimoRoleIdleAnimAudioData>& voice) {
    PlayVoice(Object(), voice);
}

void GameSceneManagerBase::StopAudio(const std::optional<ZimoRoleIdleAnimAudioData>& voice) {
    StopVoice(Object(), voice);
}

void GameSceneManagerBase::PlaySceneMusic(GameBgMusicType type) {
    mGameMainController->PlayBgMusic(GameData::SharedData().BgMusicResourceName(type), true);
}

Handle<TextureWidget> GameSceneManagerBase::GenerateMirrorBackgroundUiTexture(Vec3 scale, int depth, bool left,
                                                                              const std::string& textureResName) {
    const TemplateRef& prefab = left ? sceneLeftMirrorBackgroundPrefab : sceneRightMirrorBackgroundPrefab;
    // Stops here because GenerateBackgroundUiTexture would otherwise fall back on
    // sceneBackgroundObjectPrefab.
    if (!prefab) return {};
    // The sign does both jobs. With scale.x 4 the left half gets x scale 2 and sits at x -2; the
    // right half gets -2, which mirrors the picture, and sits at 2.
    const float halfWidth = (left ? scale.x : -scale.x) / 2;
    const auto widget = GenerateBackgroundUiTexture({halfWidth, scale.y, scale.z}, depth, prefab, textureResName);
    if (widget && widget->texture) widget->Object().SetLocalPosition({-halfWidth, 0, 0});
    return widget;
}

}  // namespace lark
