// Shows the banner for a scene, and passes on when it comes and goes.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class HsdkBannersComponent : public Component {
public:
    bool keepAlive = false;
    bool showAutomatically = false;
    Event<> OnShown, OnHidden;

    void Show();
    void Hide();

protected:
    void OnFirstFrame() override;
};

}  // namespace lark
