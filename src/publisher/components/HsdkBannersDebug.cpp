#include "publisher/components/HsdkBannersDebug.h"

#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/ui/Gui.h"
#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {

HsdkBannersDebug::HsdkBannersDebug() {
    // The Gui begins its frame in the same phase, so it has to subscribe first.
    Shared<Gui>();
    World::Current().On(Phase::Audio).Subscribe(this, &HsdkBannersDebug::Draw);
}

bool HsdkBannersDebug::Show() {
    mShown = true;
    HsdkEventSystem::Tell("onBannerShown");
    return true;
}

void HsdkBannersDebug::Hide() {
    mShown = false;
    HsdkEventSystem::Tell("onBannerHidden");
}

void HsdkBannersDebug::Draw() const {
    const Vec2 screen = Shared<Application>().ScreenSize();
    if (mShown) Shared<Gui>().Box({0, screen.y - mHeight, screen.x, mHeight}, " Banner !");
}

}  // namespace lark
