/*
 * Forwards show and hide requests to the banner service, doing nothing without one, and relays the
 * hub's banner events to its own listeners.
 */
#include "publisher/components/HsdkBannersComponent.h"

#include "publisher/HSDKMgr.h"
#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {

void HsdkBannersComponent::Show() {
    if (auto* banners = HSDKMgr::Instance().GetBannersService()) banners->Show();
}

void HsdkBannersComponent::Hide() {
    if (auto* banners = HSDKMgr::Instance().GetBannersService()) banners->Hide();
}

void HsdkBannersComponent::OnFirstFrame() {
    if (keepAlive) Object().KeepAcrossLevels();
    const auto showIfAutomatic = [this] {
        if (showAutomatically) Show();
    };
    if (const auto hub = HsdkEventSystem::Instance()) {
        hub->onBannerShownEvent.Subscribe(this, [this] { OnShown(); });
        hub->onBannerHiddenEvent.Subscribe(this, [this] { OnHidden(); });
        hub->onHsdkReady.Subscribe(this, showIfAutomatic);
    }
    // Tried now in case the SDK is already running, and again on onHsdkReady in case it is not.
    showIfAutomatic();
}

}  // namespace lark
