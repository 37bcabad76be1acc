// A banner service that draws only a box where the banner would be.
#pragma once

#include "engine/scene/Component.h"
#include "publisher/services/IHsdkServices.h"

namespace lark {

class HsdkBannersDebug : public IHsdkBanners {
public:
    HsdkBannersDebug();

    bool Show() override;
    void Hide() override;
    float GetAdHeight() override { return mHeight; }
    bool IsBlockingViewNeeded() const override { return true; }
    bool IsActive() const override { return mShown; }

private:
    void Draw() const;

    float mHeight = 60;
    bool mShown = false;
};

}  // namespace lark
