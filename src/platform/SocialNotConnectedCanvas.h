// The notice that a social feature needs a connection. It fits its panel to the screen and closes itself.
#pragma once

#include "engine/ui/Widget.h"

namespace lark {

class SocialNotConnectedCanvas : public Component {
public:
    Handle<Widget> mainPanelRectTransform;

    void OnClickClose() { Object().Destroy(); }

protected:
    void OnFirstFrame() override;
};

}  // namespace lark
