// The unit of banners along the screen's edge. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"
#include "publisher/units/QZPILRDData.h"

namespace lark {

class QZPBanners {
public:
    // OnCreate ties the messages to the events of the shared unit, not to those of another
    // instance.
    struct BannersDelegate : Component {
        void OnCreate() override;
    };

    bool Show() { return _impl.Call("show").Bool(); }
    bool Hide() { return _impl.Call("hide").Bool(); }
    // In pixels.
    int GetAdHeight() { return _impl.Call("getAdHeight").Int(); }

    // Carries the adHeight of the status message, or 0 if it held no whole number.
    Event<int> OnStatusChangeEvent;
    Event<> OnBannersReadyEvent, OnBannersModalViewShownEvent, OnBannersModalViewClosedEvent;
    Event<const QZPILRDData&> OnBannerILRD;

private:
    QZPUnit _impl{"QZPBanners", "getBanners", &QZPIncludedServices::banners};
};

}  // namespace lark
