// Decides when the rate-us prompt is due, from satisfaction points, a cool-down and a never-again flag. The manager
// owns it.
#pragma once

#include <ctime>

#include "publisher/facades/QZPRateUs.h"
#include "publisher/services/IHsdkServices.h"

namespace lark {

class HsdkRateUsService : public IHsdkRateUs {
public:
    static constexpr const char* PLAYER_PREFS_NEVER = QZPRateUs::PLAYER_PREFS_NEVER;

    HsdkRateUsService();

    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override { return ShouldShow(true); }
    void Show(Action userAction) override;
    void NeverShow() override;
    IHsdkRateUs* GetImplementation() { return this; }

private:
    // A higher version of the game starts counting afresh.
    void UpdateInfo();
    bool ShouldShow(bool resetPoints);
    void ResetPoints();

    int _satisfactionPointsThreshold = 0;
    int _coolDown = 3;  // minutes
    int _satisfactionPoints;
    bool _neverShow;
    std::time_t _lastDisplayed;
};

}  // namespace lark
