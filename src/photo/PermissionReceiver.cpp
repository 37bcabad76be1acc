/*
 * A request subscribes to the permission wrapper for a single answer, and a full grant leaves a
 * flag that TakeGrant hands over once.
 */
#include "photo/PermissionReceiver.h"

#include <utility>

#include "engine/system/Log.h"

namespace lark {

bool PermissionReceiver::HasPermissions() const {
    const AndroidPermissionsWrapper* wrapper = AndroidPermissionsWrapper::Instance();
    return wrapper &&
           std::ranges::all_of(mNeeded, [&](const std::string& name) { return wrapper->CheckSelfPermission(name); });
}

void PermissionReceiver::RequestCameraPermissions() {
    // An earlier request that is still open gives up its subscription, so that one listener is
    // registered at a time.
    StopListening();
    mWrapper = AndroidPermissionsWrapper::Instance();
    if (!mWrapper) return Log::Warning("PermissionReceiver->RequestCameraPermissions: there is nobody to ask.");
    mWrapper->OnRequestPermissionsResultEvent.Subscribe(
        &mListener, [this](const auto& names, const auto& grants) { HandlePermissionRequest(names, grants); });
    mWrapper->RequestPermissions(mNeeded);
}

void PermissionReceiver::HandlePermissionRequest(const PermissionNames& permissions,
                                                 const PermissionGrants& isGranted) {
    // One answer ends the subscription, whatever it says; a refusal leaves the flag as it was.
    StopListening();
    const auto granted = [&](const std::string& name) { return WasPermissionGranted(name, permissions, isGranted); };
    if (!std::ranges::all_of(mNeeded, granted)) return;
    const std::scoped_lock lock(mLock);
    mActOnNextUpdate = true;
}

bool PermissionReceiver::TakeGrant() {
    const std::scoped_lock lock(mLock);
    // Reading and clearing under one lock keeps a grant that arrives meanwhile from being lost.
    return std::exchange(mActOnNextUpdate, false);
}

void PermissionReceiver::StopListening() {
    if (mWrapper) mWrapper->OnRequestPermissionsResultEvent.Unsubscribe(&mListener);
}

}  // namespace lark
