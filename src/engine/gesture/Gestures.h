// Components that recognise gestures in the touches and raise them as events. Distances are pixels.
#pragma once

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
class GestureManager : public Component {};

class GestureRecognizer : public Component {
public:
    int requiredFingerCount = 1;
    bool exclusive = false;  // ends or fails when more fingers than that are down
};

class TapRecognizer : public GestureRecognizer {
public:
    Event<const TapGesture&> onGesture;
};

class LongPressRecognizer : public GestureRecognizer {
public:
    Event<const LongPressGesture&> onGesture;
};

class DragRecognizer : public GestureRecognizer {
public:
    Event<const DragGesture&> onGesture;
};

class PinchRecognizer : public GestureRecognizer {
public:
    Event<const PinchGesture&> onGesture;
};

class SwipeRecognizer : public GestureRecognizer {
public:
    Event<const SwipeGesture&> onGesture;
};

class FingerDownDetector : public GestureRecognizer {
public:
    Event<const FingerEvent&> onFinger;
};

class FingerUpDetector : public GestureRecognizer {
public:
    Event<const FingerEvent&> onFinger;
};

class FingerMotionDetector : public GestureRecognizer {
public:
    Event<const FingerMotionEvent&> onFinger;
};

}  // namespace lark
