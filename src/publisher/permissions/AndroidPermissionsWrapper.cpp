/*
 * Asks Android about permissions through a Java object and raises the results as an event.
 * Instance makes the Java objects on demand, queries pass through Call, and a request's answer
 * comes back later through the delegate. That answer is one text, which ParseResult splits into
 * two parallel lists.
 */
#include "publisher/permissions/AndroidPermissionsWrapper.h"

#include <fmt/format.h>

#include "engine/scene/Shared.h"
#include "engine/system/Log.h"
#include "engine/system/Text.h"

namespace lark {
namespace {

bool Fail(const char* why) {
    Log::Error("{}", why);
    return false;
}

}  // namespace

// Creation is tried again on each call until it succeeds, so null may be a passing state. Callers
// must test the pointer.
AndroidPermissionsWrapper* AndroidPermissionsWrapper::Instance() {
    auto& wrapper = Shared<AndroidPermissionsWrapper>();
    return wrapper.CreateJavaObject() ? &wrapper : nullptr;
}

bool AndroidPermissionsWrapper::CreateJavaObject() {
    if (mJavaObject) return true;
    const Java& java = Shared<Java>();
    if (!java.currentActivity) return Fail("failed to get activity java object.");
    const JavaRef delegate = java.New("com.drovane.hubsdk.vanta.VantaAndroidPermissionsDelegate");
    if (!delegate) return Fail("failed to create delegate java object.");

    // The way back: the Java side calls this on the thread that has the answer.
    delegate->Define("OnRequestPermissionsResult",
                     [self = Handle<AndroidPermissionsWrapper>(this)](const JavaArgs& args) {
                         // The handle turns empty when the wrapper is gone, so a late answer is
                         // then dropped.
                         if (self) self->OnRequestPermissionsResult(args[0].String());
                     });
    // The delegate already has its callback when it is handed over, so a result cannot arrive
    // before there is something to receive it.
    mJavaObject =
        java.New("com.drovane.hubsdk.core.utils.permissions.AndroidPermissionsWrapper", java.currentActivity, delegate);
    return mJavaObject || Fail("was not able to initiate java object.");
}

JavaValue AndroidPermissionsWrapper::Call(const std::string& method, const std::string& text) const {
    // Fail returns false, so without the Java object both permission checks answer false.
    return mJavaObject ? mJavaObject->Call(method, text) : Fail("java object is not initiated.");
}

bool AndroidPermissionsWrapper::CheckSelfPermission(const std::string& permission) const {
    return Call("checkSelfPermission", permission).Bool();
}

bool AndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& permission) const {
    return Call("shouldShowRequestPermissionRationale", permission).Bool();
}

void AndroidPermissionsWrapper::RequestPermissions(const PermissionNames& permissions) const {
    if (permissions.empty()) return Log::Error("java object is not initiated.");
    // The names travel as one text, such as "A;B" for two permissions.
    Call("requestPermissions", fmt::to_string(fmt::join(permissions, ";")));
}

void AndroidPermissionsWrapper::PassOnRequestPermissionsResult(const PermissionNames& permissions,
                                                               const PermissionGrants& granted) {
    OnRequestPermissionsResultEvent(permissions, granted);
}

void AndroidPermissionsWrapper::OnRequestPermissionsResult(const std::string& message) {
    const Result result = ParseResult(message);
    PassOnRequestPermissionsResult(result.permissions, result.granted);
}

AndroidPermissionsWrapper::Result AndroidPermissionsWrapper::ParseResult(const std::string& message) {
    const std::vector<std::string> parts = SplitAt(message, ';');
    Result result;
    // Names and answers alternate: "A;True;B;false" gives A granted and B refused. A last name
    // without an answer is dropped. Comparing i + 1 avoids subtracting from an unsigned size that
    // may be zero.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        result.permissions.push_back(parts[i]);
        // Case and surrounding blanks do not matter, and any other word counts as refused.
        result.granted.push_back(LowerCase(Trimmed(parts[i + 1])) == "true");
    }
    return result;
}

bool AndroidPermissionsWrapper::WasGranted(const std::string& permission, const PermissionNames& permissions,
                                           const PermissionGrants& granted) {
    // A name that is not found gives permissions.size(), which fails the test below. Taking the
    // smaller size also covers a short grant list: with permissions A and B but one grant, B has
    // index 1 and the answer is false. For a repeated name the first entry counts.
    const size_t index = std::ranges::find(permissions, permission) - permissions.begin();
    return index < std::min(permissions.size(), granted.size()) && granted[index];
}

}  // namespace lark
