// The game's door to advertising and analytics. Until the publisher's services are connected, nothing is ever ready.
#pragma once

#include <string>

#include "engine/scene/Shared.h"

namespace lark {

class ZimoAdRewardController {
public:
    static ZimoAdRewardController& SharedController() { return Shared<ZimoAdRewardController>(); }

    void InitAdReward() {}
    bool AppShelfLocationIsReady(const std::string& location) { return false; }
    void AppShelfShow(const std::string& location) {}
    void ActivitiesTimeCountNotWithPara(const std::string& eventName) {}
    void EndActivitiesTimeCountNotWithPara(const std::string& eventName) {}

    bool IsAppShelfLocationSucceed = false;
};

}  // namespace lark
