#include "publisher/services/HsdkBannersService.h"

#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {

bool HsdkBannersService::Setup() {
    auto& banners = Shared<QZPBanners>();
    banners.OnStatusChangeEvent.Subscribe(this, &HsdkBannersService::QZPBanners_OnStatusChangeEvent);
    banners.OnBannersModalViewShownEvent.Subscribe(this, [] { HsdkEventSystem::Tell("onBannerWillDisplay"); });
    banners.OnBannersModalViewClosedEvent.Subscribe(this, [] { HsdkEventSystem::Tell("onBannerClose"); });
    banners.OnBannersReadyEvent.Subscribe(this, [] { HsdkEventSystem::Tell("onBannerConfigurationUpdate"); });
    return true;
}

void HsdkBannersService::QZPBanners_OnStatusChangeEvent(int height) {
    _isActive = height > 0;
    HsdkEventSystem::Tell(_isActive ? "onBannerShown" : "onBannerHidden");
}

}  // namespace lark
