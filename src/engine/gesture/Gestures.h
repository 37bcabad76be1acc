// Components that recognise gestures in the touches and raise them as events. Distances are pixels.
#pragma once

#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace lark {

enum class GesturePhase { None, Started, Updated, Ended };
enum class SwipeDirection { None, Left, Right, Up, Down };

struct Gesture {
    Vec2 position{0};  // the middle of its fingers
    Vec2 startPosition{0};
    float elapsed = 0;
};
struct TapGesture : Gesture {};
struct LongPressGesture : Gesture {};
struct DragGesture : Gesture {
    GesturePhase phase = GesturePhase::None;
    Vec2 deltaMove{0};
    Vec2 totalMove{0};
};
struct PinchGesture : Gesture {
    GesturePhase phase = GesturePhase::None;
    float gap = 0;
    float delta = 0;  // of the gap
};
struct SwipeGesture : Gesture {
    Vec2 move{0};
    float velocity = 0;  // a second
    SwipeDirection direction = SwipeDirection::None;
};
struct FingerEvent {
    int finger = 0;
    Vec2 position{0};
    float heldSeconds = 0;
};
struct FingerMotionEvent : FingerEvent {
    GesturePhase phase = GesturePhase::None;
    Vec2 deltaMove{0};
};

// Steps the recognizers on its object after the UI has had the frame's touches.
class GestureManager : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();
};

// Follows a group of fingers from the press that completes it until one of them lifts. A finger that is left over
// from a larger group begins nothing.
class GestureRecognizer : public Component {
public:
    int requiredFingerCount = 1;
    bool exclusive = false;  // ends or fails when more fingers than that are down

protected:
    struct Group : Gesture {
        Vec2 delta{0};
        float gap = 0, startGap = 0;  // between the first two fingers

        Vec2 Move() const { return position - startPosition; }
    };

    virtual void Step(const std::vector<Touch>& touches);
    virtual void OnGroupBegin(const Group& group) {}
    // Every later frame, the last one included.
    virtual void OnGroupStep(const Group& group) {}
    // Not lifted: cancelled, or joined by a finger too many.
    virtual void OnGroupEnd(const Group& group, bool lifted) {}

    void OnDisable() override { mFingers.clear(); }

private:
    friend class GestureManager;

    void TryToBegin(const std::vector<Touch>& touches);
    void Follow(const std::vector<Touch>& touches);

    std::vector<int> mFingers;
    Group mGroup;
};

class TapRecognizer : public GestureRecognizer {
public:
    Event<const TapGesture&> onGesture;

private:
    void OnGroupBegin(const Group& group) override { mStrayed = false; }
    void OnGroupStep(const Group& group) override;
    void OnGroupEnd(const Group& group, bool lifted) override;

    bool mStrayed = false;
};

class LongPressRecognizer : public GestureRecognizer {
public:
    Event<const LongPressGesture&> onGesture;

private:
    void OnGroupBegin(const Group& group) override { mOver = false; }
    void OnGroupStep(const Group& group) override;

    bool mOver = false;
};

class DragRecognizer : public GestureRecognizer {
public:
    Event<const DragGesture&> onGesture;

private:
    void OnGroupBegin(const Group& group) override { mStarted = false; }
    void OnGroupStep(const Group& group) override;
    void OnGroupEnd(const Group& group, bool lifted) override;

    bool mStarted = false;
};

class PinchRecognizer : public GestureRecognizer {
public:
    PinchRecognizer() { requiredFingerCount = 2; }

    Event<const PinchGesture&> onGesture;

private:
    void OnGroupBegin(const Group& group) override { mStarted = false; }
    void OnGroupStep(const Group& group) override;
    void OnGroupEnd(const Group& group, bool lifted) override;

    bool mStarted = false;
    float mLastGap = 0;
};

class SwipeRecognizer : public GestureRecognizer {
public:
    Event<const SwipeGesture&> onGesture;

private:
    void OnGroupBegin(const Group& group) override { mVelocity = {}; }
    void OnGroupStep(const Group& group) override;
    void OnGroupEnd(const Group& group, bool lifted) override;

    Vec2 mVelocity{0};
};

// Reports on every finger by itself.
class FingerDetector : public GestureRecognizer {
protected:
    virtual void OnFinger(const Touch& touch, const FingerEvent& event) = 0;

private:
    void Step(const std::vector<Touch>& touches) final;

    std::map<int, float> mHeldSeconds;
};

class FingerDownDetector : public FingerDetector {
public:
    Event<const FingerEvent&> onFinger;

private:
    void OnFinger(const Touch& touch, const FingerEvent& event) override;
};

class FingerUpDetector : public FingerDetector {
public:
    Event<const FingerEvent&> onFinger;

private:
    void OnFinger(const Touch& touch, const FingerEvent& event) override;
};

class FingerMotionDetector : public FingerDetector {
public:
    // Started at the press, Updated in every frame of movement, Ended at the release.
    Event<const FingerMotionEvent&> onFinger;
    // Updated in every frame in which the finger rests.
    Event<const FingerMotionEvent&> onStationary;

private:
    void OnFinger(const Touch& touch, const FingerEvent& event) override;
};

}  // namespace lark
