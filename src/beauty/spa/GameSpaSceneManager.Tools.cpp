// A tool from the press that picks it up to the drop that puts it back.
#include "beauty/spa/GameSpaSceneManager.h"

#include "beauty/spa/widgets/GameUIDragButton.h"
#include "beauty/spa/widgets/RingProgressBar.h"
#include "core/GameData.h"
#include "core/GameGlobalDefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"

namespace lark {
namespace {

using RingStatus = RingProgressBar::RingStatus;

// The icon takes this depth when a drag starts, and OnDragEndPropItem sets it back to 0.
constexpr int kHeldDepth = -50;
// Spray tests the count for equality, so the smelling animation starts on the third puff and not
// again on the fourth.
constexpr float kPuffThatSheSmells = 3;

// The result of Get is dereferenced untested, so each tool button's object must carry an
// AudioSource.
AudioSource& SoundOf(const GameUIDragButton& button) { return *button.Object().Get<AudioSource>(); }

}  // namespace

// Steam calls this on each drag update over the face, and without the test the sound would start
// over every time.
void GameSpaSceneManager::KeepSounding(const GameUIDragButton& button) {
    if (!SoundOf(button).IsPlaying()) GameGlobalDefs::PlayAudioSource(button.Object());
}

void GameSpaSceneManager::StopSounding(const GameUIDragButton& button) { SoundOf(button).Stop(); }

// Asked when a drag starts, to shut her eyes, and again when the tool is put down, to open them.
// With a cucumber on, a cleanser tool gives false, while the pouch gives true either way.
bool GameSpaSceneManager::ClosesHerEyes(const SpaItemPropModel& item) const {
    return (IsRinsed(StepOf(item)) && !HasCuke()) || StepOf(item) == SpaStep::Pouch;
}

// Needs mResPointTrans, which the drag start looks up. The button's camera turns it into a screen
// point, and that lets the main camera cast a ray through the same spot.
Vec2 GameSpaSceneManager::EffectPoint(const GameUIDragButton& button) const {
    return button.ObjectCamera()->WorldToScreenPoint(mResPointTrans->Position());
}

// Empty both when the ray misses and while there is no collider, so callers treat a face that is
// not ready as a miss.
std::optional<RayHit> GameSpaSceneManager::FaceUnder(const Ray& ray) const {
    return mMeshCollider ? mMeshCollider->Raycast(ray) : std::nullopt;
}

// The press decides whether the button may be dragged, and the release and all drag handlers go by
// that answer. If a second tool is pressed while one is held, allowProcess is false, so the second
// is refused and its release returns early without freeing the first.
void GameSpaSceneManager::OnPressPropItem(GameUIDragButton& button, bool isPressed) {
    if (isPressed) {
        // A cucumber plate has nothing more to give once both cucumbers are on, or after a pair
        // has been used up.
        const bool isSpent = IsCukePlate(*button.ItemData()) && (HasBothCukes() || mCukeFinished);
        button.SetAllowDragItem(allowProcess && !isSpent && !isNozzleResMoving && !isAutoToNexting);
        if (!button.AllowDragItem()) return;
        // From here until the release no other tool can be picked up, and AllowUITouch turns
        // touches away.
        allowProcess = false;
        FocusSceneContent();
        OnPressPropItemManager(button);
    } else {
        // A button that was refused on its press must not set allowProcess, since another tool may
        // still be held.
        if (!button.AllowDragItem() || isNozzleResMoving) return;
        allowProcess = true;
        // Without a drag there is no drop to do this.
        if (!button.IsDragingItem()) DestroyRing();
    }
    // Only accepted presses and releases get this far, so a refused tool leaves the signs
    // standing.
    button.OnPressItem(button.Object(), isPressed);
    CleanSign();
}

// PreparePanit has to come first, because it chooses the kit that InitPaintKit is given. The pouch
// sounds from the press on, while the steamer stays silent until Steam finds the face under it.
void GameSpaSceneManager::OnPressPropItemManager(GameUIDragButton& button) {
    PreparePanit(button);
    button.ItemData()->InitPaintKit(mMakeupKit);
    StartSteamAndPerfume(button);
    if (StepOf(*button.ItemData()) == SpaStep::Pouch) GameGlobalDefs::PlayAudioSource(button.Object());
}

// Picks the kit by the texture the treatment works on: the pimple tools get the main one, a
// cleanser the detail one. The pointer is borrowed from the unique_ptr that owns the kit.
void GameSpaSceneManager::PreparePanit(const GameUIDragButton& button) {
    mMakeupKit = (TreatsBlemishes(StepOf(*button.ItemData())) ? mMainMakeupKit : mDetailTexMakeupKit).get();
}

// Only these two treatments are measured by a ring. It hangs under the button's object, so it
// travels with the tool.
void GameSpaSceneManager::StartSteamAndPerfume(GameUIDragButton& button) {
    const SpaStep step = StepOf(*button.ItemData());
    if (step != SpaStep::Steam && step != SpaStep::Perfume) return;
    mRingProgressBar =
        ringProgressBarPrefab->Instantiate(button.Object()).SetLocalPosition({60, 130, 0}).Get<RingProgressBar>();
    using enum RingProgressBar::CountType;
    mRingProgressBar->mType = step == SpaStep::Steam ? TimeCount : NumCount;
    // Steaming time must not run before the steam reaches her face, and Steam sets the ring to
    // Work when it does.
    if (step == SpaStep::Steam) mRingProgressBar->SetStatus(RingStatus::Stop);
    mRingProgressBar->RingProgressBarFinlshed.Subscribe(this, &GameSpaSceneManager::OnRingProgressBarFinlshed);
}

// The tool is still in the child's hand at this point, so the treatment is only marked as done.
// OnDragEndPropItem reads the mark at the drop and starts the routine that moves on.
void GameSpaSceneManager::OnRingProgressBarFinlshed() {
    mIsCurrentMaskFinished = true;
    FaceEffectShow();
}

// The handle is emptied before the ring is destroyed, so a repeated call, or one for a tool
// without a ring, does nothing.
void GameSpaSceneManager::DestroyRing() {
    if (const auto ring = std::exchange(mRingProgressBar, {})) ring->Object().SetActive(false).Destroy();
}

void GameSpaSceneManager::OnDragStartPropItem(GameUIDragButton& button) {
    if (!button.AllowDragItem()) return;
    button.OnDragItemStart(button.Object());
    OnDragStartPropItemManager(button);
}

void GameSpaSceneManager::OnDragStartPropItemManager(GameUIDragButton& button) {
    mSpaItemPropModel = button.ItemData();
    const SpaItemPropModel& item = *mSpaItemPropModel;
    PlayAnimationWithStatus(item, true);

    // Cleared first, because the visit below takes a part only while this is null. Otherwise the
    // point of the last tool would stay in use.
    mResPointTrans = nullptr;
    button.Object().Visit([&](SceneObject& part) {
        if (!mResPointTrans && part.Tag() == kEffectPointTag) mResPointTrans = part.SetLocalPosition(item.resPointPos);
    });
    if (const MarksResult* pimples = PimpleMarksOf(item)) ShowPimpleSign(*pimples);
    button.IconSprite()->depth = kHeldDepth;
    // Steam and pouch sounds run for as long as the tool is used, others play through once.
    // PutToolDown takes the loop off again.
    SoundOf(button).SetLoop(StepOf(item) == SpaStep::Steam || StepOf(item) == SpaStep::Pouch);
    // The clip pauses at its end, which keeps her eyes shut until PutToolDown plays the opening
    // one.
    if (ClosesHerEyes(item)) PalyOperationAnimationThenPause(GameData::SharedData().mCharacterClosedEyes->AnimName);
}

void GameSpaSceneManager::OnDragUpdatePropItem(GameUIDragButton& button, Vec2 movement) {
    if (!button.AllowDragItem()) return;
    button.OnDragItemUpdate(button.Object(), movement);
    if (IsPlaying()) OnDragUpdatePropItemManager(button);
}

// Tools that add or delete paint go to PaintSomething. Among the rest, a ring exists only for
// steam and perfume, so whatever is not steam here is perfume.
void GameSpaSceneManager::OnDragUpdatePropItemManager(GameUIDragButton& button) {
    const SpaItemPropModel& item = *button.ItemData();
    if (item.operateMode == OperateMode::add || item.operateMode == OperateMode::delete_) return PaintSomething(button);
    if (item.operateMode != OperateMode::none || !mRingProgressBar) return;
    StepOf(item) == SpaStep::Steam ? Steam(button) : Spray(button);
}

// The ring is placed through the button's camera and the particles through the main one, each
// keeping its own z. For an effect point of (400, 300) the ring goes to screen point (340, 360).
// The caller must have checked that there is a ring.
void GameSpaSceneManager::FollowEffectPoint(const GameUIDragButton& button, SceneObject& particles) const {
    const Vec2 point = EffectPoint(button);
    SceneObject& ring = mRingProgressBar->Object();
    ring.SetPosition(ZimoGlobalDefs::GetWorldPos(*button.ObjectCamera(), point + Vec2(-60, 60), ring.Position().z));
    particles.SetPosition(ZimoGlobalDefs::GetWorldPos(*mMainCamera, point, particles.Position().z));
}

// Particles, ring and sound are switched together, so time counts only while steam is on her face.
void GameSpaSceneManager::Steam(GameUIDragButton& button) {
    FollowEffectPoint(button, mSteamParticleSystemClone->Object());
    if (FaceUnder(mMainCamera->ScreenPointToRay(EffectPoint(button)))) {
        mSteamParticleSystemClone->Play();
        mRingProgressBar->SetStatus(RingStatus::Work);
        KeepSounding(button);
    } else {
        mSteamParticleSystemClone->Stop();
        mRingProgressBar->SetStatus(RingStatus::Stop);
        StopSounding(button);
    }
}

void GameSpaSceneManager::Spray(GameUIDragButton& button) {
    FollowEffectPoint(button, mPerfumeParticleSystemClone->Object());
    // A new puff waits until the last one has died away. Without this each drag update would count
    // as a puff.
    if (mPerfumeParticleSystemClone->IsAlive()) return;
    mPerfumeParticleSystemClone->Play();
    if (++mRingProgressBar->mStartNum == kPuffThatSheSmells)
        PalyOperationAnimation(GameData::SharedData().mCharacterSmell);
    GameGlobalDefs::PlayAudioSource(button.Object());
}

void GameSpaSceneManager::OnDragEndPropItem(GameUIDragButton& button) {
    if (!button.AllowDragItem()) return;
    button.IconSprite()->depth = 0;
    button.OnDragItemEnd(button.Object());
    IsCukePlate(*button.ItemData()) ? DropCuke(button) : PutToolDown(button);
    // Tested after the tool is dealt with, so the treatment moves on only when nothing is held any
    // more.
    if (mIsCurrentMaskFinished) Start(mCurrentDragFinishedSome(StepOf(*button.ItemData())));
}

// Undoes what the press and the drag start set up, in a form that suits every tool: stopping both
// particle systems and destroying a missing ring do no harm.
void GameSpaSceneManager::PutToolDown(GameUIDragButton& button) {
    const SpaItemPropModel& item = *button.ItemData();
    if (ClosesHerEyes(item)) PalyOperationAnimationThenReStart(GameData::SharedData().mCharacterOpenEyes->AnimName);
    StopSounding(button);
    SoundOf(button).SetLoop(false);
    PlayAnimationWithStatus(item, false);
    mSteamParticleSystemClone->Stop();
    mPerfumeParticleSystemClone->Stop();
    DestroyRing();
}

Routine GameSpaSceneManager::mCurrentDragFinishedSome(SpaStep step) {
    pouchSignUsed |= step == SpaStep::Pouch;
    concealerSignUsed |= step == SpaStep::Concealer;
    co_await NextFrame();
    // Rinsed treatments keep mIsCurrentMaskFinished set, because the shower still has its part to
    // do. The other test catches a change of treatment during the frame that was waited.
    if (IsRinsed(step) || step != CurrentStep()) co_return;
    mIsCurrentMaskFinished = false;
    OnOperationFinlshed();
}

}  // namespace lark
