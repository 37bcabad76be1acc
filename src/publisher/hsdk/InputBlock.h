// Keeps touches from the game's UI and gestures while a publisher view is up, and afterwards puts back exactly what it
// changed. The device's own layer stays usable. The hub owns it.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class GestureManager;
class UiCamera;

class InputBlock {
public:
    // Answers whether it met a camera or a gesture manager for the first time.
    bool Cover();
    void Lift();

private:
    struct CameraMask {
        Handle<UiCamera> camera;
        LayerMask before;
    };

    std::vector<CameraMask> _cameraEventMasks;
    std::vector<Handle<GestureManager>> mSilenced;
};

}  // namespace lark
