// Asks for the phone's runtime permissions. Shared.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/system/Java.h"

namespace lark {

using PermissionNames = std::vector<std::string>;
using PermissionGrants = std::vector<bool>;  // one for each name

// An Event that any thread may change or raise. A handler may unsubscribe itself; one whose subscriber is gone is
// not called.
class PermissionsResultEvent {
public:
    template <class Subscriber, class Handler>
    void Subscribe(Subscriber* subscriber, Handler handler) {
        const std::scoped_lock lock(mMutex);
        mEvent.Subscribe(subscriber, std::move(handler));
    }

    template <class... Method>
    void Unsubscribe(const Tracked* subscriber, Method... method) {
        const std::scoped_lock lock(mMutex);
        mEvent.Unsubscribe(subscriber, method...);
    }

    void operator()(const PermissionNames& permissions, const PermissionGrants& granted) {
        const std::scoped_lock lock(mMutex);
        mEvent(permissions, granted);
    }

private:
    std::recursive_mutex mMutex;
    Event<const PermissionNames&, const PermissionGrants&> mEvent;
};

class AndroidPermissionsWrapper : public Tracked {
public:
    static constexpr const char* kCamera = "android.permission.CAMERA";
    static constexpr const char* kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    struct Result {
        PermissionNames permissions;
        PermissionGrants granted;
    };

    // None when there is no Java side, as on a desktop; the next call tries again.
    static AndroidPermissionsWrapper* Instance();
    // Names and grants alternate, separated by ";".
    static Result ParseResult(const std::string& message);
    // The grant where `permission` first occurs; false when it does not.
    static bool WasGranted(const std::string& permission, const PermissionNames& permissions,
                           const PermissionGrants& granted);

    bool CheckSelfPermission(const std::string& permission) const;
    bool ShouldShowRequestPermissionRationale(const std::string& permission) const;
    void RequestPermissions(const PermissionNames& permissions) const;

    void PassOnRequestPermissionsResult(const PermissionNames& permissions, const PermissionGrants& granted);
    void OnRequestPermissionsResult(const std::string& message);

    // Raised on the thread that delivers the answer, which need not be the main one.
    PermissionsResultEvent OnRequestPermissionsResultEvent;

private:
    bool CreateJavaObject();
    JavaValue Call(const std::string& method, const std::string& text) const;

    JavaRef mJavaObject;
};

}  // namespace lark
