// The unit that promotes the publisher's other games on the whole screen. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"

namespace lark {

class QZPCrossPromotion {
public:
    struct CrossPromotionDelegate : Component {
        void OnCreate() override;
    };

    // The action runs when the unit closes, or at once when it refuses.
    bool Show(const std::string& location, Action onContinueAction) {
        return _impl.Show("show", location, _onContinueAction, std::move(onContinueAction));
    }
    bool IsReady() { return _impl.Call("isReady").Bool(); }

    Event<bool> ReadyEvent;

private:
    Action _onContinueAction;
    QZPUnit _impl{"QZPCrossPromotion", "getCrossPromotion"};
};

}  // namespace lark
