// The part of a component that asks for runtime permissions. The answer may come on any thread, so it only leaves a
// flag, which the component takes in its late step.
#pragma once

#include <mutex>

#include "publisher/permissions/AndroidPermissionsWrapper.h"

namespace lark {

class PermissionReceiver {
public:
    // Asks for all of its permissions, whichever they are.
    void RequestCameraPermissions();
    void HandlePermissionRequest(const PermissionNames& permissions, const PermissionGrants& isGranted);
    static constexpr auto WasPermissionGranted = &AndroidPermissionsWrapper::WasGranted;

protected:
    explicit PermissionReceiver(PermissionNames needed) : mNeeded(std::move(needed)) {}
    // Waits for an answer that is being delivered, and drops any later one.
    ~PermissionReceiver() { StopListening(); }

    // False where there is nobody to ask.
    bool HasPermissions() const;
    // True once after an answer that granted them all.
    bool TakeGrant();

private:
    void StopListening();

    const PermissionNames mNeeded;
    const Tracked mListener;
    Handle<AndroidPermissionsWrapper> mWrapper;  // from the first request on
    std::mutex mLock;
    bool mActOnNextUpdate = false;  // guarded by mLock
};

}  // namespace lark
