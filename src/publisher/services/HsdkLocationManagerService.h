// Maps each placement to an ad unit, shows it and tells the hub. "sessionStart" shows once for each of the publisher's
// session numbers. The manager owns it.
#pragma once

#include <vector>

#include "publisher/services/IHsdkServices.h"

namespace lark {

class HsdkLocationManagerService : public IHsdkLocationManagerService {
public:
    static constexpr const char* SESSION_START = "sessionStart";
    static constexpr const char* MORE_APPS = "moreApps";
    static constexpr const char* PLAYER_PREFS_SESSION_KEY = "hsdkQzpSessionNum";

    enum class Source { PROMOTION, PROMOTION_STAND, CROSS_PROMOTION, INTERSTITIAL };
    static Source ChooseSource(Text location);

    bool Setup() override;
    int64_t Show(Text location) override;
    int64_t LocationStatus(Text location) override;
    bool IsLocationReady(Text location) override { return LocationStatus(location) != 0; }
    bool IsViewVisible() const override { return _shown; }
    std::string GetLocations() const override;

private:
    void ReadHsdkJson();
    static int64_t GetQZPSessionNumber();
    // The session's number, or -1 when "sessionStart" has shown in it.
    int64_t DetermineSessionStart() const;
    void QZPCrossPromotion_ReadyEvent(bool ready);
    void QZPPromotion_ReadyEvent(bool ready);
    void QZPInterstitials_ReadyEvent(bool ready);
    void CallLocationClosed(Text location, int64_t attributes);

    std::vector<std::string> _interstitialLocations;
    bool _shown = false;
    int64_t _lastSessionNumber = 0;
};

}  // namespace lark
