/*
 * Cover narrows camera masks and disables gesture managers, noting the earlier state for Lift.
 */
#include "publisher/hsdk/InputBlock.h"

#include "engine/gesture/Gestures.h"
#include "engine/ui/Pointer.h"

namespace lark {

bool InputBlock::Cover() {
    const size_t known = _cameraEventMasks.size() + mSilenced.size();
    for (const auto& camera : FindComponents<UiCamera>()) {
        const auto isIt = [&](const CameraMask& entry) { return entry.camera == camera; };
        // The mask is saved only at the first meeting; a later Cover would save the narrowed one.
        if (std::ranges::none_of(_cameraEventMasks, isIt)) _cameraEventMasks.push_back({camera, camera->eventMask});
        camera->eventMask &= MaskOf(kDeviceLayer);
    }
    for (const auto& gestures : FindComponents<GestureManager>()) {
        // Managers that are already off are not recorded, so Lift will not switch them on.
        if (!gestures->Enabled()) continue;
        gestures->SetEnabled(false);
        mSilenced.push_back(gestures);
    }
    return _cameraEventMasks.size() + mSilenced.size() > known;
}

void InputBlock::Lift() {
    // Emptying the list makes a second Lift harmless to masks changed since.
    for (const auto& [camera, before] : std::exchange(_cameraEventMasks, {})) {
        if (camera) camera->eventMask = before;
    }
    for (const auto& gestures : std::exchange(mSilenced, {})) {
        if (gestures) gestures->SetEnabled(true);
    }
}

}  // namespace lark
