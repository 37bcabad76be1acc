/*
 * Turns one drag into either a rotation or a held pose, and passes the animator between the idle
 * player and single clips. Taking over stops and disables that player; the routine in
 * mReturnToIdle enables it again when the clip's length has passed. Both ways of playing a clip
 * stop that routine first, so an old wait can't cut a new clip short.
 */
#include "core/anim/HeadTurner.h"

#include "core/GameData.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "engine/anim/Animator.h"

namespace lark {
namespace {

// A deltaMove.x of 10 turns her by 10 * -.5 = -5 degrees about the vertical.
constexpr float kDegreesPerPixel = -.5f;

}  // namespace

void HeadTurner::Drag(const DragGesture& gesture) {
    const GameData& data = GameData::SharedData();
    if (gesture.phase == GesturePhase::Started) {
        mIsDragRotating = std::abs(gesture.deltaMove.x) > std::abs(gesture.deltaMove.y);
        mLooksUp = gesture.deltaMove.y >= 0;
        mAniPlayed = false;
    } else if (gesture.phase == GesturePhase::Ended) {
        // Only a drag that has struck its pose needs the clip leading out of it.
        if (std::exchange(mAniPlayed, false))
            PalyOperationAnimation((mLooksUp ? data.mCharacterReLookUp : data.mCharacterReBow)->AnimName);
    } else if (mIsDragRotating) {
        character->Rotate(kUp * gesture.deltaMove.x * kDegreesPerPixel);
    } else if (!std::exchange(mAniPlayed, true)) {
        StopAniPlayOperationAni((mLooksUp ? data.mCharacterLookUp : data.mCharacterBow)->AnimName);
    }
}

void HeadTurner::StopAniPlayOperationAni(const std::string& clip) {
    mReturnToIdle.Stop();
    if (const auto player = character->Get<ZimoRoleIdleAnimationPlayer>()) {
        player->StopAnimation();
        // Left enabled, its Update would find the idle clip stopped and start the next one.
        player->SetEnabled(false);
    }
    character->Get<Animator>()->Play(clip);
}

void HeadTurner::PalyOperationAnimation(const std::string& clip) {
    mReturnToIdle.Stop();
    Animator& animator = *character->Get<Animator>();
    mReturnToIdle = Start(IdleAfter(animator.Play(clip) ? animator.State(clip)->length : 0));
}

void HeadTurner::StopPalyOperationAnimation(const std::string& clip) {
    StopAniPlayOperationAni(clip);
    PalyOperationAnimation(clip);
}

Routine HeadTurner::IdleAfter(float seconds) {
    co_await Seconds(seconds);
    Idle();
}

void HeadTurner::Idle() {
    // The character may be gone when the wait is over.
    if (const auto player = character ? character->Get<ZimoRoleIdleAnimationPlayer>() : nullptr) {
        player->SetEnabled(true);
        player->SwitchAnimation(true);
    }
}

}  // namespace lark
