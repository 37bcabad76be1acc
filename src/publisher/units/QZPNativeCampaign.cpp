/*
 * Plays the campaign's video in the player that the scene has added, and reports to the native
 * side what was shown, hidden and clicked. The game's Show and Hide open and close a gate,
 * isShowingAllowed; a native request to show passes only while it is open, while a native request
 * to hide does not depend on it. Both sides meet in AttemptShow and RequestHide, which share one
 * player and one current location.
 */
#include "publisher/units/QZPNativeCampaign.h"

#include "engine/system/Log.h"

namespace lark {

bool QZPNativeCampaign::Show(const std::string& location) {
    // Stays set even when this attempt fails, so a later native request can start the video, for
    // instance once a player has been added.
    isShowingAllowed = true;
    _location = location;
    return AttemptShow();
}

bool QZPNativeCampaign::RequestShow(const std::string& location) {
    if (!isShowingAllowed) return false;
    _location = location;
    return AttemptShow();
}

bool QZPNativeCampaign::Hide() {
    isShowingAllowed = false;
    return RequestHide();
}

bool QZPNativeCampaign::HasPlayer(const char* operation) const {
    if (!mPlayer)
        Log::Warning("QZPNativeCampaign::{}: {} there is no video player for this location in the scene.", operation,
                     _location);
    return bool(mPlayer);
}

bool QZPNativeCampaign::AttemptShow() {
    if (!HasPlayer("Show")) return false;
    Log::Info("QZPNativeCampaign::Show: {} will be played with the Vanta video player since it was implemented.",
              _location);
    // A handler of OnWillShow may call RemoveVideoPlayer, which empties mPlayer; the local handle
    // is not touched by that.
    const auto player = mPlayer;
    // A campaign that is not ready loses only this event: Play is still tried below.
    if (OnWillShow.HasSubscribers() && IsReady()) OnWillShow();
    if (!player->Play(false)) {
        Log::Warning("QZPNativeCampaign::Show:videoPlayer {} returned false, so returning false.", player->name());
        return false;
    }
    OnShown(player->VideoId());
    return true;
}

bool QZPNativeCampaign::RequestHide() {
    if (!HasPlayer("Hide")) return false;
    Log::Info("QZPNativeCampaign::Hide: {} Vanta video player will stop playing since it was implemented.", _location);
    const auto player = mPlayer;
    // The event is for a running video, but Stop is called either way.
    if (player->IsPlaying()) OnWillHide();
    player->Stop();
    return true;
}

JavaValue QZPNativeCampaign::Call(const char* operation, const char* method, JavaArgs args) {
    if (!_impl.HasImpl()) return {};
    if (const JavaRef service = _impl.Service()) return service->Invoke(method, args);
    Log::Info("AndroidQZPNativeCampaign::{}: _nativeCampaignObject is null", operation);
    return {};
}

bool QZPNativeCampaign::IsReady() {
    Log::Info("QZPNativeCampaign::IsReady:");
    return Call("IsReady", "isReady", {{_location}}).Bool();
}

JsonMessage QZPNativeCampaign::GetVideoProperties() {
    const std::string text = Call("GetVideoProperties", "getProperties", {{_location}}).String();
    Log::Info("QZPNativeCampaign::GetVideoProperties: location - {} properties - {}", _location, text);
    return JsonMessage(text);
}

void QZPNativeCampaign::OnShown(const std::string& videoId) {
    Log::Info("QZPNativeCampaign::OnShown: {}", videoId);
    Call("OnShown", "onShown", {{videoId, _location}});
}

void QZPNativeCampaign::OnHide(const std::string& videoId) {
    Log::Info("QZPNativeCampaign::OnHide: {}", videoId);
    Call("OnHide", "onHidden", {{videoId}});
}

void QZPNativeCampaign::OnClick(const std::string& videoId) {
    Log::Info("QZPNativeCampaign::OnClick: {}", videoId);
    Call("OnClick", "onClicked", {{videoId}});
}

void QZPNativeCampaign::VideoFinishedStopping() {
    // The hide is reported here, not in RequestHide, and needs the player's id, so this must run
    // before RemoveVideoPlayer or nothing is sent.
    if (mPlayer && !mPlayer->VideoId().empty()) OnHide(mPlayer->VideoId());
}

void QZPNativeCampaign::RemoveVideoPlayer() {
    mPlayer = nullptr;
    _location.clear();
}

void QZPNativeCampaign::NativeCampaignDelegate::OnCreate() {
    const auto answer = [this](const char* message, Action action) {
        Answer(message, [=] {
            Log::Info("QZPNativeCampaign::Delegate {}", message);
            CallIfSet(action);
        });
    };
    answer("OnNativeCampaignIsReady", {});
    // Without an argument the last location is used again, which RemoveVideoPlayer leaves empty.
    answer("OnNativeCampaignRequestShow", [] { Shared<QZPNativeCampaign>().RequestShow(); });
    answer("OnNativeCampaignRequestHide", [] { Shared<QZPNativeCampaign>().RequestHide(); });
}

}  // namespace lark
