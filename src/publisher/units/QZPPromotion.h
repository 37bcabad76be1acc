// The unit that shows the stand of the publisher's games. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"

namespace lark {

class QZPPromotion {
public:
    struct PromotionDelegate : Component {
        void OnCreate() override;
    };

    // The action runs when the stand closes, or at once when it is refused.
    bool ShowStand(const std::string& location, Action onContinueAction) {
        return _impl.Show("showStand", location, _onContinueAction, std::move(onContinueAction));
    }
    bool IsReady() { return _impl.Call("isStandReady").Bool(); }

    Event<bool> ReadyEvent;

private:
    Action _onContinueAction;
    QZPUnit _impl{"QZPPromotion", "getPromotion"};
};

}  // namespace lark
