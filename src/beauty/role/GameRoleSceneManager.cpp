/*
 * Connects the sliders, gestures and buttons of the scene to GameFaceController. mPlayStatus gates
 * touches on scene and UI, which open in PlayStart and close in PlayEnd. When a change of face
 * ends, an event moves the sliders to the chosen preset. The hair slider is locked under a suit
 * and reconsidered when the face popup finishes, both through a routine that first waits for the
 * controller to be playing.
 */
#include "beauty/role/GameRoleSceneManager.h"

#include "beauty/face/FaceChannels.h"
#include "beauty/face/GameChangeFace.h"
#include "beauty/face/GameFaceController.h"
#include "beauty/face/GameSliderDrag.h"
#include "beauty/face/GameUISelectFaceButton.h"
#include "beauty/face/WornFace.h"
#include "core/GameData.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/ui/Layout.h"

namespace lark {
namespace {

constexpr Color kHairKnobAtRest{.2549f, .69019f, .94117f}, kLocked{.5f, .5f, .5f};

}  // namespace

void GameRoleSceneManager::InitContent() {
    CloseUpSceneManager::InitContent();
    GameFaceController::ChangeFaceEnd().Subscribe(this, &GameRoleSceneManager::SetProgressBarValue);
}

void GameRoleSceneManager::CleanContent() {
    // Undoes InitContent in reverse order, the subscription before the base's content.
    GameFaceController::ChangeFaceEnd().Unsubscribe(this);
    CloseUpSceneManager::CleanContent();
}

void GameRoleSceneManager::InitUI() {
    GameSceneManagerBase::InitUI();
    mUiRootTrans->SetName("UI Root (2D) - Role");
    WireButtons(mUiRootTrans);
    ZimoGlobalDefs::EnableClickSounds(mUiRootTrans, mMainController->MusicIsOn());
    mSelectFaceButton = mUiRootTrans->GetInChildren<GameUISelectFaceButton>();
    if (mSelectFaceButton)
        mSelectFaceButton->onSelectFacePopupFinished.Subscribe(this, &GameRoleSceneManager::OnSelectFacePopupFinished);

    // The order found here is the row: it picks the saved value below and the hair slider at
    // kHairRow, so rearranging the panel's sliders shifts both.
    mSliders = FindWithTag("UIPanel_Slider")->GetAllInChildren<Slider>();
    for (int row = 0; const auto& slider : mSliders) {
        slider->SetValue(GameData::SharedData().mUisliderValue.at(row++));
        slider->Object().GetInChildren<GameSliderDrag>()->OnSliderValueChange();
    }
    if (WornFace::WearsSuit()) Start(SetColorProgressBarEnable(mSliders.at(kHairRow)->Object(), false));
}

void GameRoleSceneManager::PlayStart() {
    GameSceneManagerBase::PlayStart();
    PlaySceneMusic(GameBgMusicType::Spa);
    mPlayStatus = PlayStatus::DressPlay;
}

void GameRoleSceneManager::PlayEnd() {
    // Shuts the touch gates before the base ends play.
    mPlayStatus = PlayStatus::None;
    GameSceneManagerBase::PlayEnd();
}

void GameRoleSceneManager::InitSceneGestureTypes() {
    GameSceneManagerBase::InitSceneGestureTypes();
    mValidGestureTypes |= ZimoGestureType::Tap | ZimoGestureType::Drag | ZimoGestureType::Pinch;
}

bool GameRoleSceneManager::AllowSceneTouch() {
    Log::Info("mPlayStatus is:{}", mPlayStatus == PlayStatus::DressPlay ? "DressPlay" : "None");
    return mPlayStatus == PlayStatus::DressPlay && GameSceneManagerBase::AllowSceneTouch();
}

bool GameRoleSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
    if (GameSceneManagerBase::ProcessSceneDragAfterBase(gesture)) return true;
    // Pixel height over kUiHeight is the pixels to one UI unit. On a screen kUiHeight pixels high
    // the strip takes the last 376 pixels, on one twice as high the last 752.
    const float panelEdge =
        float(mMainCamera->PixelWidth()) - float(mMainCamera->PixelHeight()) / kUiHeight * kPanelWidth;
    // Over the sliders a drag is theirs, to its end: a look that ends there is held until the next drag.
    if (gesture.position.x >= panelEdge) return false;
    TurnHead(gesture);
    return true;
}

bool GameRoleSceneManager::ProcessBackEvent() {
    if (GameSceneManagerBase::ProcessBackEvent()) return true;
    // Back goes to the base, then to the face button, and leaves for the map if neither takes it.
    if (!mSelectFaceButton || !mSelectFaceButton->ProcessBackEvent()) EnterGameScene(GameSceneId::Map);
    return true;
}

bool GameRoleSceneManager::ProcessButtonClick(IGameUIButtonIdentifier& button) {
    switch (button.ButtonId()) {
        case GameButtonId::Role_Reset: RandRoleStatus(); return true;
        case GameButtonId::Common_Next: EnterGameScene(GameSceneId::Spa); return true;
        default: return GameSceneManagerBase::ProcessButtonClick(button);
    }
}

void GameRoleSceneManager::RandRoleStatus() {
    for (const auto& slider : mSliders) slider->SetValue(Random::Float());
}

void GameRoleSceneManager::SetProgressBarValue() {
    const SelectFaceModes& preset = *GameFaceController::SharedController()->SelectFaceMode();
    // The row comes from the GameChangeFace on the slider, not from its place in mSliders.
    for (const auto& slider : mSliders)
        ChangeProgressBarValue(slider->Object().Get<GameChangeFace>()->index, *slider, preset);
}

void GameRoleSceneManager::ChangeProgressBarValue(int row, Slider& slider, const SelectFaceModes& preset) {
    slider.SetValue(GameFaceController::ChangeProgressBarValue(row, preset));
}

void GameRoleSceneManager::OnSelectFacePopupFinished() {
    Start(SetColorProgressBarEnable(mSliders.at(kHairRow)->Object(), true));
}

// A suit's hood hides her hair.
Routine GameRoleSceneManager::SetColorProgressBarEnable(Handle<SceneObject> slider, bool enable) {
    // Waits at least one frame, even if the controller is already playing.
    do co_await EndOfFrame();
    while (GameFaceController::SharedController()->Status() != GameFaceController::PlayStatus::Playing);
    // Checked after the wait, during which the slider may have gone or a suit been put on; a worn
    // suit overrides a request to enable.
    if (!slider || (enable && WornFace::WearsSuit())) co_return;

    for (const auto& area : slider->GetAllInChildren<TouchArea>()) area->SetEnabled(enable);
    for (const auto& sprite : slider->GetAllInChildren<SpriteWidget>()) {
        // The tag is tested first, so on enabling the knob gets its own colour even with a touch
        // area; other sprites whose object has one keep theirs.
        if (enable && sprite->Object().Tag() == GameChangeFace::kHairKnobTag) {
            sprite->color = kHairKnobAtRest;
        } else if (!sprite->Object().Get<TouchArea>()) {
            sprite->color = enable ? Color::White : kLocked;
        }
    }
}

}  // namespace lark
