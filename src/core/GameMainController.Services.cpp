/*
 * Gives scenes their shared services: background music, the screen mask, gesture icons, the app
 * shelf and models that are put on an existing skeleton. The music setting governs what is heard,
 * but PlayBgMusic still prepares a track while it is off, so that SetMusicIsOn can start it later.
 * The mask and the shelf meet in ShowScreenMask, which moves the shelf's object in depth for as
 * long as the mask is shown.
 */
#include "core/GameMainController.h"

#include "core/anim/Voice.h"
#include "core/scene/GameSceneManagerBase.h"
#include "core/widgets/GameGesturePanel.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ClickSound.h"
#include "platform/ZimoPlatformSpecialSettings.h"
#include "publisher/ZimoAdRewardController.h"

namespace lark {

namespace {

constexpr const char* kShelfLocation = "moreApps";
constexpr float kDimSeconds = .3f;

// Returns the first match, or an empty handle. Objects with a skinned mesh are passed over,
// because a mesh part may share its name with a bone.
Handle<SceneObject> FindBone(SceneObject& skeleton, const std::string& name) {
    Handle<SceneObject> bone;
    skeleton.Visit([&](SceneObject& object) {
        if (!bone && object.Name() == name && !object.Get<SkinnedMeshRenderer>()) bone = object;
    });
    return bone;
}

}  // namespace

bool GameMainController::MusicIsOn() const { return ZimoGlobalDefs::Settings_MusicIsOn(); }

void GameMainController::SetMusicIsOn(bool on) {
    // Without this, setting the same value again would start the music over.
    if (on == MusicIsOn()) return;
    ZimoGlobalDefs::SetSettings_MusicIsOn(on);
    Shared<ClickSound::Settings>().volume = on ? 1 : 0;
    if (mDressController) mDressController->SetDressSoundEffectDisabled(!on);
    if (const auto music = BgMusicSource()) {
        music->Stop();
        if (on) music->Play();
    }
    if (mCurrSceneManager) mCurrSceneManager->SwitchSceneSound(on);
    ZimoGlobalDefs::EnableClickSounds(mScreenRootTrans, on);
}

Handle<AudioSource> GameMainController::BgMusicSource() const { return Object().Get<AudioSource>(); }

void GameMainController::PlayBgMusic(const std::optional<GameBgMusicContentInfo>& entry, bool isLooped) {
    const auto music = BgMusicSource();
    // No entry means that the current track is left as it is.
    if (!music || !music->Enabled() || !entry || entry->BgMusicName.empty()) return;
    music->SetVolume(entry->BgMusicVolum);

    // The same track is not loaded again, so it goes on from where it is; the volume has already
    // been applied.
    if (entry->BgMusicName == mCurrBgMusicName) {
        if (music->Loop() && !isLooped) return music->SetLoop(false);
        music->SetLoop(true);
    } else {
        mGameBgMusinContentInfo = entry;
        mCurrBgMusicName = entry->BgMusicName;
        music->SetClip(Load<AudioClip>(mCurrBgMusicName));
        music->SetLoop(isLooped);
    }
    // With music off, the clip stays on the source, ready for SetMusicIsOn.
    if (!music->Clip() || music->IsPlaying() || !MusicIsOn()) return;
    music->Play();
    Log::Info("GameMainController->PlayBgMusic: {}", mCurrBgMusicName);
}

void GameMainController::PauseBgMusic() { BgMusicSource()->Pause(); }

void GameMainController::StopBgMusic() { BgMusicSource()->Stop(); }

void GameMainController::MuteBgMusic(bool isMute) { BgMusicSource()->SetMuted(isMute); }

bool GameMainController::BgMusicIsPlaying(const GameBgMusicContentInfo& entry) const {
    const auto music = BgMusicSource();
    return music && music->IsPlaying() && HoldsClip(*music, entry.BgMusicName);
}

void GameMainController::ScreenFadeMask(Color color, float seconds) { Start(mScreenMask->FadeMask(color, seconds)); }

// Showing turns on the mask's collider, moves it to z .01 and depth 13, and dims to half black
// over .3 seconds. Hiding undoes each of these.
void GameMainController::ShowScreenMask(bool show) {
    mScreenPopupIsShowing = show;
    mScreenMask->SetColliderEnabled(show);
    mScreenMask->Object().SetLocalPosition({0, 0, show ? .01f : 0});
    mScreenMask->MaskUiTexture()->depth = show ? 13 : 0;
    ScreenFadeMask(Color::Black.WithAlpha(show ? .5f : 0), kDimSeconds);

    if (!mNewMoreAppObj) return;
    // The place is stored on showing and put back on hiding, so calls must alternate: a second
    // showing in a row would store the shifted depth as the original.
    if (show) mMoreAppOriginPos = mNewMoreAppObj->LocalPosition();
    mNewMoreAppObj->SetLocalPosition(show ? Vec3(Vec2(mMoreAppOriginPos), .02f) : mMoreAppOriginPos);
}

void GameMainController::GesturePromptResetIcons(GameSceneId scene, std::vector<ZimoGestureType> types) {
    // The list is the function's own copy, so the caller's stays whole. If Tap was used in this
    // scene and Drag was not, just Drag is passed on.
    std::erase_if(types, [&](ZimoGestureType type) { return mData->GestureIconIsUsed(scene, type); });
    mGesturePanel->ResetShowedGestureTypes(types);
}

void GameMainController::GesturePromptGestureUsed(GameSceneId scene, ZimoGestureType type) {
    mGesturePanel->HideGestureIcon(type);
    mData->GestureIconUsed(scene, type);
}

void GameMainController::ShowOrHideAppShelf(bool show) {
    if (!mNewMoreAppObj) return;
    // Ends an earlier wait, which would otherwise slide the shelf back in after it had been
    // hidden.
    mAppShelfProgress.Stop();
    if (show) mAppShelfProgress = Start(ShowAppShelfProgress());
    SlideAppShelf(show);
}

Routine GameMainController::ShowAppShelfProgress() {
    co_await Until([] { return ZimoAdRewardController::SharedController().IsAppShelfLocationSucceed; },
                   Wait::Moment::EndOfFrame);
    SlideAppShelf(true);
}

void GameMainController::SlideAppShelf(bool in) {
    if (in) {
        // Positions are local to the parent: the shelf rests at y 50 and leaves to y -100.
        Tween::MoveTo(*mNewMoreAppObj, {-62, 50, 0}, {.seconds = 1, .ease = Ease::OutElastic, .local = true});
    } else {
        Tween::MoveTo(*mNewMoreAppObj, {-62, -100, 0}, {.seconds = .5f, .ease = Ease::InBack, .local = true});
    }
}

void GameMainController::OnAppShelfButtonClicked() {
    Log::Warning("app shelf app shelf app shelf app shelf");
    auto& ads = ZimoAdRewardController::SharedController();
    if (ads.AppShelfLocationIsReady(kShelfLocation)) ads.AppShelfShow(kShelfLocation);
}

void GameMainController::RequestCleanAssets() {
    if (Object().ActiveInHierarchy()) Start(ZimoGlobalDefs::CleanUnusedAssets(Resources::FreedMemory::Kept));
}

// Moves the model's skinned parts onto the object and ties them to the object's bones of the same
// names, so that they follow its animation. An empty handle, an empty name or a missing template
// changes nothing.
void GameMainController::LoadGameObjectModel(const Handle<SceneObject>& object, const std::string& modelResName) {
    const TemplateRef prefab = object && !modelResName.empty() ? Load<ObjectTemplate>(modelResName) : nullptr;
    if (!prefab) return;
    SceneObject& model = prefab->Instantiate();
    for (const auto& part : model.GetAllInChildren<SkinnedMeshRenderer>()) {
        std::vector<Handle<SceneObject>> bones;
        for (const auto& own : part->Bones()) {
            // A gap keeps the later bones at the places that the mesh's weights name.
            bones.push_back(own ? FindBone(*object, own->Name()) : nullptr);
        }
        // The new bones are set before the rest of the model is destroyed, since the old ones
        // belong to it.
        part->SetBones(std::move(bones));
        part->Object().SetParent(object);
        part->Object().SetLayer(object->Layer());
    }
    // What remains is the model's own skeleton. If the root was itself a mesh part, it now has a
    // parent and must stay.
    if (!model.Parent()) model.Destroy();
}

// Removes every skinned part under the object, including those that LoadGameObjectModel did not
// add. The bones remain for the next model.
void GameMainController::UnloadGameObjectModel(const Handle<SceneObject>& object) {
    if (!object) return;
    for (const auto& part : object->GetAllInChildren<SkinnedMeshRenderer>()) part->Object().Destroy();
}

// The name does not change between calls, so a new picture takes the place of the last.
std::string GameMainController::ScreenshotPath() {
    return Shared<Paths>().cache / ("Quillby." + ZimoPlatformSpecialSettings::DefaultImageFormat());
}

}  // namespace lark
