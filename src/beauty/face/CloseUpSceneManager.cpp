/*
 * Sets up and tears down a close-up of the character. Init fetches her two scene objects and gives
 * the inner one to a HeadTurner; InitContent then enlarges the outer one and starts the make-up
 * poses, and the Clean methods take this back. The base class does its part before the setup here
 * and after the cleanup here, so an override that skips that call or reorders it breaks the
 * pairing.
 */
#include "beauty/face/CloseUpSceneManager.h"

#include "core/GameMainController.h"
#include "core/anim/HeadTurner.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/system/Log.h"
#include "engine/ui/TextureWidget.h"

namespace lark {

void CloseUpSceneManager::Init() {
    GameSceneManagerBase::Init();
    // Without a main controller the character handles and the turner stay empty, which is why
    // CleanContent tests its handles before use.
    if (!mGameMainController) return;
    mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans()->SetActive(true);
    mCharacterTrans = mGameMainController->SceneCharacterTrans()->SetActive(true);
    mHeadTurner = Object().GetOrAdd<HeadTurner>();
    mHeadTurner->character = mCharacterTrans;
}

void CloseUpSceneManager::InitSceneElementTypes() {
    GameSceneManagerBase::InitSceneElementTypes();
    mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content | SceneElementType::Background;
}

void CloseUpSceneManager::InitBackgroundDistance() {
    GameSceneManagerBase::InitBackgroundDistance();
    // The base must have set the distance first, as this scales its result: 15 becomes 10.
    mBackgroundDistance /= 1.5f;
}

void CloseUpSceneManager::InitBackground() {
    if (backgroundResourceName.empty()) Log::Error("Background image is not set!!!");
    GameSceneManagerBase::InitBackground();
    mLeftBgTexture = GenerateMirrorBackgroundUiTexture(Vec3(1), 0, true, backgroundResourceName);
    mRightBgTexture = GenerateMirrorBackgroundUiTexture(Vec3(1), 0, false, backgroundResourceName);
}

void CloseUpSceneManager::CleanBackground() {
    for (const auto& half : {mLeftBgTexture, mRightBgTexture}) {
        if (half) half->Object().Destroy();
    }
    GameSceneManagerBase::CleanBackground();
}

void CloseUpSceneManager::InitContent() {
    GameSceneManagerBase::InitContent();
    const auto dresser = ZimoDressController::SharedController();
    dresser->UpdateStyleItems(true, true, true);
    dresser->StopCharacterIdleAnimation(false);
    SwitchIdleAnimations(GameData::SharedData().CharacterMakeupPoseAnimPlayerData());
    // Position and scale go to the root and rotation to the inner object, the one the HeadTurner
    // was given, so turning her leaves her placement alone.
    mCharacterRootTrans->SetPosition(mStartPosition).SetLocalScale(Vec3(kStartScale));
    mCharacterTrans->SetLocalRotation(kNoRotation);
}

void CloseUpSceneManager::CleanContent() {
    if (const auto dresser = ZimoDressController::SharedController()) dresser->StopCharacterIdleAnimation(true);
    if (mCharacterTrans) mCharacterTrans->SetActive(false);
    // The root is shared with the main controller, so its position and scale are put back before
    // it is hidden.
    if (mCharacterRootTrans) mCharacterRootTrans->SetPosition(Vec3(0)).SetLocalScale(Vec3(1)).SetActive(false);
    GameSceneManagerBase::CleanContent();
}

void CloseUpSceneManager::SwitchIdleAnimations(const IdleAnimSetRef& set) const {
    if (const auto player = mCharacterTrans->Get<ZimoRoleIdleAnimationPlayer>())
        player->UpdateAnimationDatas(set, true, true);
}

void CloseUpSceneManager::TurnHead(const DragGesture& gesture) {
    mHeadTurner->Drag(gesture);
    // The prompt counts as used when the drag ends, so one long drag is reported once and not at
    // each movement.
    if (gesture.phase == GesturePhase::Ended)
        mGameMainController->GesturePromptGestureUsed(SceneId(), ZimoGestureType::Drag);
}

}  // namespace lark
