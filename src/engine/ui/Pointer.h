// Hands each finger's touches to the touch areas seen by the cameras that carry a UiCamera. Shared.
#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/TouchArea.h"

namespace lark {

// Beside a Camera: the touch areas on these of its layers take touches, before those of the cameras behind it.
class UiCamera : public Component {
public:
    bool takesTouches = true;
    LayerMask eventMask = kAllLayers;
};

class Pointer : public Tracked {
public:
    // The touch whose event is being delivered.
    const Touch& Current() const;
    // What the latest touch lay over in the frame in which it last began, moved or ended; empty off the UI.
    Handle<TouchArea> LastHit() const;

    // What a press at that pixel would reach.
    Handle<TouchArea> HitTest(Vec2 screenPosition) const;
    std::vector<Handle<TouchArea>> EnabledAreas() const;
};

}  // namespace lark
