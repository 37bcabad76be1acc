/*
 * Passes the banner unit's four events on to the hub under the hub's own message names; nothing is
 * relayed until Setup has subscribed the handlers.
 */
#include "publisher/services/HsdkBannersService.h"

#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {

bool HsdkBannersService::Setup() {
    auto& banners = Shared<QZPBanners>();
    banners.OnStatusChangeEvent.Subscribe(this, &HsdkBannersService::QZPBanners_OnStatusChangeEvent);
    banners.OnBannersModalViewShownEvent.Subscribe(this, &HsdkBannersService::QZPBanners_OnBannersModalViewShownEvent);
    banners.OnBannersModalViewClosedEvent.Subscribe(this,
                                                    &HsdkBannersService::QZPBanners_OnBannersModalViewClosedEvent);
    banners.OnBannersReadyEvent.Subscribe(this, &HsdkBannersService::QZPBanners_OnBannersReadyEvent);
    return true;
}

void HsdkBannersService::QZPBanners_OnBannersModalViewShownEvent() { HsdkEventSystem::Tell("onBannerWillDisplay"); }
void HsdkBannersService::QZPBanners_OnBannersModalViewClosedEvent() { HsdkEventSystem::Tell("onBannerClose"); }
void HsdkBannersService::QZPBanners_OnBannersReadyEvent() { HsdkEventSystem::Tell("onBannerConfigurationUpdate"); }

void HsdkBannersService::QZPBanners_OnStatusChangeEvent(int height) {
    // Height alone decides: 50 means shown, 0 means hidden. The flag is set before the hub is
    // told, so a listener that asks IsActive gets the new state.
    _isActive = height > 0;
    HsdkEventSystem::Tell(_isActive ? "onBannerShown" : "onBannerHidden");
}

}  // namespace lark
