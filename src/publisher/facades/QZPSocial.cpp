/*
 * Signs the player in and out of the platform's game services and opens their screens. A request
 * stores its action and calls the native side, and the delegate's messages run that action later.
 * Without a connection the player gets a notice at most, and the back button closes it.
 */
#include "publisher/facades/QZPSocial.h"

#include "engine/assets/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/system/Log.h"
#include "platform/SocialNotConnectedCanvas.h"

namespace lark {

void QZPSocial::SignIn(bool force, std::function<void(bool)> onSignIn) {
    if (!Shared<QZPCore>().IsConnectedToTheInternet()) {
        // Offline, an attempt that was not forced ends silently, so one made in the background
        // does not disturb the player.
        if (force) InformNoInternet();
        return;
    }
    // With no native service no message would come, so the action hears failure at once.
    if (!_impl.HasImpl()) return CallIfSet(onSignIn, false);
    // Stored before the call, so that a quick answer finds it. A second SignIn before the answer
    // replaces the first action.
    _onSignIn = std::move(onSignIn);
    _impl.Call("signIn", force);
}

void QZPSocial::SignOut(Action onSignOut) {
    if (!Shared<QZPCore>().IsConnectedToTheInternet()) return InformNoInternet();
    if (!_impl.HasImpl()) return CallIfSet(onSignOut);
    _onSignOut = std::move(onSignOut);
    _impl.Call("signOut");
}

bool QZPSocial::CanShowOrInforms() {
    // A signed-in player may go on even offline. The sign-in state is asked for only when the
    // connection is missing.
    if (Shared<QZPCore>().IsConnectedToTheInternet() || IsSignedIn()) return true;
    InformNoInternet();
    return false;
}

void QZPSocial::ShowLeaderboard(const std::string& leaderboardId) {
    if (CanShowOrInforms()) _impl.Call("showLeaderboard", leaderboardId);
}

void QZPSocial::ShowAchievements() {
    if (CanShowOrInforms()) _impl.Call("showAchievements");
}

void QZPSocial::ResetAllAchievements() {
    if (_impl.HasImpl()) Log::Error("QZPSocial::AndroidImpl: ResetAllAchievements not implemented.");
}

void QZPSocial::InformNoInternet() {
    Log::Info("QZPSocial::InformNoInternet:");
    // While a notice is open nothing is loaded, so repeated taps show one canvas.
    const TemplateRef notice = _notConnectedCanvas ? nullptr : Load<ObjectTemplate>("SocialNotConnectedCanvas");
    if (notice) _notConnectedCanvas = notice->Instantiate().Get<SocialNotConnectedCanvas>();
}

bool QZPSocial::HandleAndroidBackPressed() {
    if (!_notConnectedCanvas) return false;
    // Emptied first, so that the closing code finds no notice left to close.
    std::exchange(_notConnectedCanvas, {})->OnClickClose();
    return true;
}

void QZPSocial::SocialDelegate::OnCreate() {
    auto& facade = Shared<QZPSocial>();
    // The action is not cleared after its run, so a further sign-in message calls it again.
    Answer("OnSocialSignInSuccess", [&facade] { CallIfSet(facade._onSignIn, true); });
    Answer("OnSocialSignInFail", [&facade] { CallIfSet(facade._onSignIn, false); });
    Answer("OnSocialSignOut", [&facade] { CallIfSet(facade._onSignOut); });
}

}  // namespace lark
