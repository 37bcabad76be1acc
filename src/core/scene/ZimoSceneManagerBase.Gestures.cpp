/*
 * Takes gestures from the controller's recognizers to the scene's hooks and settles which gesture
 * wins when several compete. InitGestures prepares the ranking, and SetTouchEvents connects the
 * handlers when play starts and disconnects them when it ends. Taps and swipes pass through
 * DeliverInstant, drags and pinches through DeliverContinuous; both ask ActivateGesture, which
 * refuses a gesture while one that outranks it is active. mActiveGestureTypes is the state they
 * share. Finger down and up stay outside this ranking.
 */
#include "core/scene/ZimoSceneManagerBase.h"

#include "engine/scene/Shared.h"
#include "engine/system/Application.h"
#include "engine/ui/Pointer.h"

namespace lark {

void ZimoSceneManagerBase::InitGestures() {
    InitSceneGestureTypes();
    InitSceneGestureMaps();
    // The second map is the first one turned round. If Pinch outranks Drag and Tap, and
    // TwoFingerDrag outranks Drag, then Drag gets Pinch | TwoFingerDrag and Tap gets Pinch. Only
    // direct pairs are entered, so a chain of ranks is not followed here.
    mPriorityGestureMaps.clear();
    for (const auto& [superior, inferiors] : mInferiorityGestureMaps) {
        for (const ZimoGestureType inferior : inferiors) mPriorityGestureMaps[inferior] |= superior;
    }
}

// mValidGestureTypes must be the same at both calls: a type removed in between would be skipped
// when unsubscribing and stay connected.
void ZimoSceneManagerBase::SetTouchEvents(bool subscribed) {
    const auto set = [&](ZimoGestureType type, auto recognizer, auto event, auto handler) {
        if (!HasAll(mValidGestureTypes, type) || !recognizer) return;
        if (subscribed) {
            ((*recognizer).*event).Subscribe(this, handler);
        } else {
            ((*recognizer).*event).Unsubscribe(this, handler);
        }
    };
    using enum ZimoGestureType;
    using Self = ZimoSceneManagerBase;
    const IZimoSceneManagerController& source = *mMainController;
    set(Tap, source.GestureTapRecognizer(), &TapRecognizer::onGesture, &Self::OnSceneTap);
    set(Drag, source.GestureDragRecognizer(), &DragRecognizer::onGesture, &Self::OnSceneDrag);
    set(Pinch, source.GesturePinchRecognizer(), &PinchRecognizer::onGesture, &Self::OnScenePinch);
    set(Swipe, source.GestureSwipeRecognizer(), &SwipeRecognizer::onGesture, &Self::OnSceneSwipe);
    set(TwoFingerDrag, source.GestureTwoFingerDragRecognizer(), &DragRecognizer::onGesture,
        &Self::OnSceneTwoFingerDrag);
    set(Down, source.GestureFingerDownRecognizer(), &FingerDownDetector::onFinger, &Self::OnScenePress);
    set(Up, source.GestureFingerUpRecognizer(), &FingerUpDetector::onFinger, &Self::OnSceneUp);
}

bool ZimoSceneManagerBase::AllowSceneTouch() { return !Shared<Pointer>().LastHit(); }

bool ZimoSceneManagerBase::ActivateGesture(ZimoGestureType type) {
    // Tested before anything is marked, so a refused gesture changes no state and cancels nothing.
    if (HasActivedPriorityGestures(type)) return false;
    mActiveGestureTypes |= type;
    CancelMappedInferiorityrGestures(type);
    return true;
}

bool ZimoSceneManagerBase::HasActivedPriorityGestures(ZimoGestureType type) const {
    const auto superiors = mPriorityGestureMaps.find(type);
    return superiors != mPriorityGestureMaps.end() && HasAny(mActiveGestureTypes, superiors->second);
}

void ZimoSceneManagerBase::CancelMappedInferiorityrGestures(ZimoGestureType type) {
    const auto inferiors = mInferiorityGestureMaps.find(type);
    if (inferiors == mInferiorityGestureMaps.end()) return;
    for (const ZimoGestureType inferior : inferiors->second) {
        if (!IsGestureActive(inferior)) continue;
        // Cleared before going deeper, so the recursion ends even if the map holds a loop. The
        // cancelled gesture's hooks get no Ended call, because DeliverContinuous drops later
        // phases of an inactive gesture.
        DeactivateGesture(inferior);
        // Follows the chain through active gestures: with Pinch over Drag and Drag over Tap, a
        // Pinch that cancels Drag cancels Tap too. An inactive Drag would end the search there.
        CancelMappedInferiorityrGestures(inferior);
    }
}

// The gesture is active just while process runs, but the lower-ranked gestures it cancelled stay
// cancelled.
void ZimoSceneManagerBase::DeliverInstant(ZimoGestureType type, const std::function<void()>& process) {
    if (!AllowSceneTouch() || !ActivateGesture(type)) return;
    process();
    DeactivateGesture(type);
}

void ZimoSceneManagerBase::DeliverContinuous(ZimoGestureType type, GesturePhase phase, Vec2 position,
                                             const std::function<void()>& process) {
    if (phase == GesturePhase::Started) {
        const Vec2 screen = Shared<Application>().ScreenSize();
        // ActivateGesture comes last because it cancels other gestures, which must not happen for
        // a start that is off the screen or not allowed.
        if (Rect{0, 0, screen.x, screen.y}.Contains(position) && AllowSceneTouch() && ActivateGesture(type)) process();
    } else if (phase != GesturePhase::None && IsGestureActive(type)) {
        process();
        // Cleared after process, so the hook still sees the gesture as active in its Ended call.
        if (phase == GesturePhase::Ended) DeactivateGesture(type);
    }
}

void ZimoSceneManagerBase::OnSceneTap(const TapGesture& gesture) {
    DeliverInstant(ZimoGestureType::Tap, [&] { ProcessSceneTap(gesture); });
}

void ZimoSceneManagerBase::OnSceneSwipe(const SwipeGesture& gesture) {
    DeliverInstant(ZimoGestureType::Swipe, [&] { ProcessSceneSwipe(gesture); });
}

void ZimoSceneManagerBase::OnSceneDrag(const DragGesture& gesture) {
    DeliverContinuous(ZimoGestureType::Drag, gesture.phase, gesture.position, [&] { ProcessSceneDrag(gesture); });
}

void ZimoSceneManagerBase::OnSceneTwoFingerDrag(const DragGesture& gesture) {
    DeliverContinuous(ZimoGestureType::TwoFingerDrag, gesture.phase, gesture.position,
                      [&] { ProcessSceneTwoFingerDrag(gesture); });
}

void ZimoSceneManagerBase::OnScenePinch(const PinchGesture& gesture) {
    DeliverContinuous(ZimoGestureType::Pinch, gesture.phase, gesture.position, [&] { ProcessScenePinch(gesture); });
}

void ZimoSceneManagerBase::OnScenePress(const FingerEvent& finger) {
    if (AllowSceneTouch()) ProcessScenePress(finger);
}

void ZimoSceneManagerBase::OnSceneUp(const FingerEvent& finger) {
    if (AllowSceneTouch()) ProcessSceneUp(finger);
}

// The answer of the BeforeBase hook is dropped, here and in the four methods below.
void ZimoSceneManagerBase::ProcessSceneTap(const TapGesture& gesture) {
    if (!ProcessSceneTapAfterBase(gesture)) ProcessSceneTapBeforeBase(gesture);
}

void ZimoSceneManagerBase::ProcessSceneDrag(const DragGesture& gesture) {
    if (!ProcessSceneDragAfterBase(gesture)) ProcessSceneDragBeforeBase(gesture);
}

void ZimoSceneManagerBase::ProcessSceneTwoFingerDrag(const DragGesture& gesture) {
    if (!ProcessSceneTwoFingerDragAfterBase(gesture)) ProcessSceneTwoFingerDragBeforeBase(gesture);
}

void ZimoSceneManagerBase::ProcessScenePinch(const PinchGesture& gesture) {
    if (!ProcessScenePinchAfterBase(gesture)) ProcessScenePinchBeforeBase(gesture);
}

void ZimoSceneManagerBase::ProcessSceneSwipe(const SwipeGesture& gesture) {
    if (!ProcessSceneSwipeAfterBase(gesture)) ProcessSceneSwipeBeforeBase(gesture);
}

}  // namespace lark
