// The shower, and the other drags in the scene, which turn her.
#include "beauty/spa/GameSpaSceneManager.h"

#include "beauty/paint/ZimoMakeupShowerhead.h"
#include "beauty/spa/widgets/GameUIDragButton.h"
#include "beauty/spa/widgets/NozzleLookAt.h"
#include "core/GameGlobalDefs.h"
#include "core/GameMainController.h"
#include "core/anim/HeadTurner.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetTween.h"

namespace lark {
namespace {

// Local to mNozzleRootTrans. Zero is the place in view, so MoveNozzle needs no other position.
const Vec3 kOutOfView{-.3f, 0, 0};
const Vec3 kRestEuler{-43.5f, -100.4f, -84.6f};
constexpr float kTouchDistance = 100;

}  // namespace

// The look-at point is a child of the copy, so it moves with her. If the template can't be loaded,
// mNozzleRes stays null, and MoveNozzle, IsOnNozzle and the press handlers then do without the
// shower.
void GameSpaSceneManager::CreateNozzle() {
    mNozzleLookAt = mStoogeTrans->AddChild("nozzleLookAt").SetLocalPosition({0, .5732f, -.05f});
    const TemplateRef nozzle = Load<ObjectTemplate>("Prop/nozzle_001");
    if (!nozzle) return;
    mNozzleRes = nozzle->Instantiate(mNozzleRootTrans);
    mNozzleRes->SetLocalPosition(kOutOfView).SetLocalEuler(kRestEuler).SetLocalScale(Vec3(kNozzleScale));
    mNozzleResTweenScale = mNozzleRes->Get<ScaleTween>();
    mNozzleParticle = mNozzleRes->GetInChildren<ParticleSystem>();
    showerhead = mNozzleRes->GetInChildren<ZimoMakeupShowerhead>();
}

void GameSpaSceneManager::MoveNozzle(bool intoView, float seconds) {
    if (mNozzleRes) Tween::MoveTo(*mNozzleRes, intoView ? Vec3(0) : kOutOfView, {.seconds = seconds, .local = true});
}

// Decides whether a finger can have the shower: it must exist, the current step must be one that
// is rinsed, and no automatic change of step may be running. Then a ray from the camera is tested
// against the nozzle's own collider.
bool GameSpaSceneManager::IsOnNozzle(Vec2 screenPosition) const {
    // While it slides away it is not to be had.
    if (!mNozzleRes || !IsRinsed(CurrentStep()) || isAutoToNexting) return false;
    const Ray ray = mMainCamera->ScreenPointToRay(screenPosition);
    return mNozzleRes->GetInChildren<Collider>()->Raycast(ray, kTouchDistance).has_value();
}

// Uses the nozzle's present depth, so mNozzleRes must exist. The callers see to that: BeginRinse
// follows a hit by IsOnNozzle, and the later drags need isNozzleResMoving.
Vec3 GameSpaSceneManager::AtNozzleDepth(Vec2 screenPosition) const {
    return ZimoGlobalDefs::GetWorldPos(*mMainCamera, screenPosition, mNozzleRes->Position().z);
}

bool GameSpaSceneManager::ProcessScenePress(const FingerEvent& finger) {
    if (IsOnNozzle(finger.position)) {
        GameGlobalDefs::PlayAudioSource(*mNozzleRes);
        mNozzleResTweenScale->PlayReverse();
    }
    // The press counts as handled whenever the shower exists, even if the finger missed it.
    return bool(mNozzleRes);
}

bool GameSpaSceneManager::ProcessSceneUp(const FingerEvent& finger) {
    if (IsOnNozzle(finger.position)) mNozzleResTweenScale->PlayForward();
    return bool(mNozzleRes);
}

// The order of the branches matters. A drag that starts on the nozzle comes first, so a rinse can
// begin with slices on her eyes. While the nozzle is held, the rest of the drag belongs to it.
// What remains turns her head, unless slices are on, a tool is held or play has stopped.
bool GameSpaSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
    if (gesture.phase == GesturePhase::Started && IsOnNozzle(gesture.startPosition)) {
        BeginRinse(gesture.startPosition);
    } else if (isNozzleResMoving && gesture.phase == GesturePhase::Ended) {
        EndRinse();
    } else if (isNozzleResMoving) {
        // Taking off the offset from BeginRinse keeps the nozzle where it was under the finger:
        // gripped .1 to the right of its origin, it stays .1 to the left of the finger's point.
        mNozzleRes->SetPosition(AtNozzleDepth(GameUIDragButton::LimitRange(gesture.position)) - mNozzleTargetOffest);
    } else if (HasCuke() || !allowProcess || !IsPlaying()) {
        return false;
    } else {
        mHeadTurner->Drag(gesture);
        if (gesture.phase == GesturePhase::Ended)
            mGameMainController->GesturePromptGestureUsed(SceneId(), ZimoGestureType::Drag);
    }
    return true;
}

// Starts what EndRinse stops: the closed eyes, the aim, the spray with its sound, and the
// collision events that do the washing.
void GameSpaSceneManager::BeginRinse(Vec2 screenPosition) {
    FocusSceneContent();
    isNozzleResMoving = true;
    PalyOperationAnimationThenPause(GameData::SharedData().mCharacterClosedEyes->AnimName);
    // A slide still under way would go on moving the nozzle against the finger. It has to stop
    // before the grip offset is measured below.
    Tween::Stop(*mNozzleRes);
    NozzleLookAt& aim = *mNozzleRes->Get<NozzleLookAt>();
    aim.target = mNozzleLookAt;
    aim.SetEnabled(true);
    mNozzleTargetOffest = AtNozzleDepth(screenPosition) - mNozzleRes->Position();
    mNozzleParticle->Play();
    GameGlobalDefs::PlayAudioSource(mNozzleParticle->Object());
    if (HasCuke()) Start(CleanUsedCukeObject());

    // Before any tool of this treatment, it only sprays.
    if (!mSpaItemPropModel || StepOf(*mSpaItemPropModel) != CurrentStep()) return;
    // Tells CleanWater that the water layer may have been painted and needs wiping.
    mWaterUsed = true;
    if (!isDustCleaned) CleanDust();
    // Subscribed for the length of one rinse. OnShowerCollision relies on the test above, since it
    // uses mSpaItemPropModel without checking it.
    showerhead->OnShowerCollision.Subscribe(this, &GameSpaSceneManager::OnShowerCollision);
}

// Puts the shower back to rest and, if the face came clean during the rinse, finishes the step.
// The change waits for the finger to lift, so the nozzle is not taken away while it is held.
void GameSpaSceneManager::EndRinse() {
    PalyOperationAnimationThenReStart(GameData::SharedData().mCharacterOpenEyes->AnimName);
    isNozzleResMoving = false;
    mNozzleParticle->Stop();
    mNozzleParticle->Object().Get<AudioSource>()->Stop();
    showerhead->OnShowerCollision.Unsubscribe(this);
    // The aim goes off before the rest angles are set, so that it does not turn the nozzle again.
    mNozzleRes->Get<NozzleLookAt>()->SetEnabled(false);
    mNozzleRes->SetLocalEuler(kRestEuler);
    MoveNozzle(true, .3f);
    // Set by OnShowerCollision and used up here, so one clean face finishes one step. A later
    // release without a new clean face just puts the nozzle back.
    if (std::exchange(isCollisionFinished, false)) {
        mCukeFinished = false;
        OnOperationFinlshed();
    }
    mNozzleResTweenScale->PlayForward();
}

}  // namespace lark
