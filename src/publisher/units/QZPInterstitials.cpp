/*
 * Shows interstitial ads and runs the caller's action after closing. Each kind of action has its
 * own slot, because only one of them receives revenue data. The closing message resumes the music,
 * empties both slots and then runs what they held.
 */
#include "publisher/units/QZPInterstitials.h"

#include "engine/system/Log.h"

namespace lark {

bool QZPInterstitials::Show(const std::string& location, Action onContinueAction) {
    return _impl.Show("show", location, _onContinueAction, std::move(onContinueAction));
}

bool QZPInterstitials::Show(Locations location, Action onContinueAction) {
    // Indexed by the value of Locations, so the order must match that enum: 2 gives "USA".
    constexpr const char* kNames[] = {"Unknown", "EuropeanUnion", "USA"};
    return Show(kNames[int(location)], std::move(onContinueAction));
}

bool QZPInterstitials::ShowWithILRD(const std::string& location, RevenueAction onContinueAction) {
    // Sends the same "show" as the plain overload; only the slot differs.
    return _impl.Show("show", location, _onContinueActionILRD, std::move(onContinueAction), MaybeILRD());
}

void QZPInterstitials::InterstitialsDelegate::OnCreate() {
    auto& unit = Shared<QZPInterstitials>();
    AnswerJson(*this, "OnInterstitialLoaded", "InterstitialsDelegate::OnLoaded: ", [&unit](const JsonMessage& json) {
        unit.ReadyEvent(json.Bool("loaded"));
    });
    Answer("OnInterstitialShown", [] { PauseGameMusic(true, QZPSoundMgr::Caller::INTERSTITIAL); });
    Answer("OnInterstitialClosed", [&unit](const std::string& text) {
        Log::Info("InterstitialsDelegate:: OnInterstitialClosed: {}", text);
        PauseGameMusic(false, QZPSoundMgr::Caller::INTERSTITIAL);
        // Both are taken first: either may ask for the next ad.
        const Action onContinue = std::exchange(unit._onContinueAction, {});
        // Text that is not a JSON object gives the action an empty optional, not zero revenue.
        CallIfSet(std::exchange(unit._onContinueActionILRD, {}), QZPILRDData::From(JsonMessage(text)));
        CallIfSet(onContinue);
    });
}

}  // namespace lark
