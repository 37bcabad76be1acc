/*
 * Turns two pictures into touch areas and enters the dance of the one that is clicked. InitUI ties
 * each Place to its objects, presses only change how the pictures look, and the first accepted
 * click leaves the scene.
 */
#include "core/hub/GameSelectPlaceSceneManager.h"

#include "engine/ui/WidgetTween.h"

namespace lark {

void GameSelectPlaceSceneManager::InitSceneElementTypes() {
    GameSceneManagerBase::InitSceneElementTypes();
    // Replaces the base class's set, where the map adds to it.
    mOwnedSceneElementTypes = SceneElementType::UI | SceneElementType::Content;
}

void GameSelectPlaceSceneManager::InitContent() {
    GameSceneManagerBase::InitContent();
    PlaySceneMusic(GameBgMusicType::Dance_Select);
}

void GameSelectPlaceSceneManager::InitUI() {
    GameSceneManagerBase::InitUI();
    InitPlace(mDancePlace1);
    InitPlace(mDancePlace2);
    WireButtons(mUiRootTrans);
}

void GameSelectPlaceSceneManager::InitPlace(Place& place) {
    place.picture = FindObject(place.name);
    place.highlight = FindObject(std::string(place.name) + "Select");
    if (place.highlight) place.highlight->SetActive(false);
    // A place without a picture gets no touch area and cannot be chosen.
    if (!place.picture) return;
    auto& area = place.picture->GetOrAdd<TouchArea>();
    area.onPress.Subscribe(this, [this, &place](bool pressed) { OnDancePlacePress(place, pressed); });
    area.onClick.Subscribe(this, [this, &place] { OnDancePlaceClick(place); });
}

void GameSelectPlaceSceneManager::InitSceneGestureTypes() {
    mValidGestureTypes = ZimoGestureType::Tap | ZimoGestureType::Drag;
}

void GameSelectPlaceSceneManager::OnDancePlacePress(const Place& place, bool pressed) {
    if (pressed) place.picture->SetLocalScale(Vec3(1.1f));
    // Goes through both places, so that pressing one also puts out the other's highlight.
    for (const Place* each : {&mDancePlace1, &mDancePlace2}) {
        if (each->highlight) each->highlight->SetActive(pressed && each == &place);
    }
    if (const auto tween = place.picture->Get<WidgetTween>()) tween->SetEnabled(!pressed);
}

void GameSelectPlaceSceneManager::OnDancePlaceClick(const Place& place) {
    // mHasSelectPlace is set last, so a click refused by the first two tests does not use up the
    // choice.
    if (!AllowUITouch() || !IsPlaying() || std::exchange(mHasSelectPlace, true)) return;
    EnterGameScene(place.scene);
}

bool GameSelectPlaceSceneManager::ProcessBackEvent() {
    if (!GameSceneManagerBase::ProcessBackEvent()) EnterGameScene(GameSceneId::Map);
    return true;
}

}  // namespace lark
