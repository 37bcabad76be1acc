// Hands each finger's touches to the touch areas seen by the cameras that carry a UiCamera. Shared.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/TouchArea.h"

namespace lark {

class Camera;

// What the device draws over the game lies on this layer. Whatever blocks the game's touches spares it.
inline constexpr int kDeviceLayer = 30;

// Beside a Camera: the touch areas on these of its layers take touches, before those of the cameras behind it.
class UiCamera : public Component {
public:
    bool takesTouches = true;
    LayerMask eventMask = kAllLayers;
};

// The front-most camera that takes touches for the object's layer, or else the first that draws it.
Handle<Camera> TouchCameraOf(const SceneObject& object);
// The point of the object's xy plane that lies under a pixel.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPosition);

class Pointer : public Tracked {
public:
    Pointer();

    // The touch whose event is being delivered.
    const Touch& Current() const { return mCurrent; }
    // Its release will not be a click.
    void CancelClick();
    // What the latest touch lay over in the frame in which it last began, moved or ended; empty off the UI.
    Handle<TouchArea> LastHit() const { return mLastHit; }

    // What a press at that pixel would reach, were there only the areas on those layers.
    Handle<TouchArea> HitTest(Vec2 screenPosition, LayerMask layers = kAllLayers) const;
    std::vector<Handle<TouchArea>> EnabledAreas() const;
    // A pixel at which a press would reach the area, its middle first; none while it is covered or out of sight.
    std::optional<Vec2> ReachingPoint(const TouchArea& area, LayerMask layers = kAllLayers) const;

private:
    struct Press {
        Handle<TouchArea> area;
        bool dragging = false;
        bool clicks = true;
    };

    void Step();
    void Begin();
    void Move(Press& press);
    void End(const Press& press);
    bool IsUncovered(const TouchArea& area) const;

    std::map<int, Press> mPresses;  // by finger
    Touch mCurrent;
    Handle<TouchArea> mLastHit;
};

}  // namespace lark
