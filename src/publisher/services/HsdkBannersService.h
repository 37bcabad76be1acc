// Shows and hides the banner, knows whether one is up, and tells the hub of its changes. The manager owns it.
#pragma once

#include "publisher/services/IHsdkServices.h"
#include "publisher/units/QZPBanners.h"

namespace lark {

class HsdkBannersService : public IHsdkBanners {
public:
    bool Setup() override;
    bool Show() override { return Shared<QZPBanners>().Show(); }
    void Hide() override { Shared<QZPBanners>().Hide(); }
    float GetAdHeight() override { return float(Shared<QZPBanners>().GetAdHeight()); }
    bool IsBlockingViewNeeded() const override { return false; }
    bool IsActive() const override { return _isActive; }

private:
    void QZPBanners_OnStatusChangeEvent(int height);
    void QZPBanners_OnBannersModalViewShownEvent();
    void QZPBanners_OnBannersModalViewClosedEvent();
    void QZPBanners_OnBannersReadyEvent();

    bool _isActive = false;
};

}  // namespace lark
