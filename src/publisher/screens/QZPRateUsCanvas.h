// The rate-us screen and its no-connection notice. Each fits its panel to the screen and destroys itself on closing.
#pragma once

#include "engine/ui/Widget.h"
#include "publisher/support/PublisherTypes.h"

namespace lark {

// Makes itself known to QZPRateUs as the open screen.
class QZPRateUsCanvas : public Component {
public:
    Handle<Widget> mainPanel;
    Action storeAction, neverAction, laterAction, closeAction;

    void OnClickStore() { Choose(storeAction); }
    void OnClickNever() { Choose(neverAction); }
    void OnClickLater() { Choose(laterAction); }
    void Close();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Choose(const Action& action);
};

class QZPRateUsNotConnectedCanvas : public Component {
public:
    Handle<Widget> mainPanel;

    void Close() { Object().Destroy(); }

protected:
    void OnFirstFrame() override;
};

}  // namespace lark
