// The unit of full-screen ads between two moments of the game. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"
#include "publisher/units/QZPILRDData.h"

namespace lark {

enum class Locations { Unknown, EuropeanUnion, USA };

class QZPInterstitials {
public:
    using RevenueAction = std::function<void(const MaybeILRD&)>;

    struct InterstitialsDelegate : Component {
        void OnCreate() override;
    };

    // The action runs once: when the ad closes, or at once when the unit refuses.
    bool Show(const std::string& location, Action onContinueAction);
    bool Show(Locations location, Action onContinueAction);
    bool ShowWithILRD(const std::string& location, RevenueAction onContinueAction);
    bool IsReady() { return _impl.Call("isReady").Bool(); }

    Event<bool> ReadyEvent;

private:
    RevenueAction _onContinueActionILRD;
    Action _onContinueAction;
    QZPUnit _impl{"QZPInterstitials", "getInterstitials", &QZPIncludedServices::interstitials};
};

}  // namespace lark
