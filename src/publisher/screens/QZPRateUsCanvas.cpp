/*
 * Fits the panels to the screen's orientation, fills in the title and the game's icon, and carries
 * out the player's choice. A choice runs its own action first and then goes through Close, which
 * runs the close action and destroys the object.
 */
#include "publisher/screens/QZPRateUsCanvas.h"

#include "engine/system/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextureWidget.h"
#include "publisher/facades/QZPRateUs.h"
#include "publisher/support/QZPUtils.h"

namespace lark {
namespace {

// The sizes are shares of the screen, round its middle.
void FitPanel(Widget& panel, Vec2 whenPortrait, Vec2 whenLandscape) {
    const Vec2 screen = UiRoot::ScreenSize();
    const bool portrait = screen.y > screen.x;
    Log::Info("QZPRateUsCanvas::Start: screen orientation is {}", portrait ? "Portrait" : "Landscape");
    // The product is taken per axis: a 1000 by 2000 screen with {.7, .4} gives 700 by 800. A
    // square screen counts as landscape.
    panel.size = screen * (portrait ? whenPortrait : whenLandscape);
}

}  // namespace

void QZPRateUsCanvas::OnCreate() { Shared<QZPRateUs>().SetOpenScreen(this); }

void QZPRateUsCanvas::OnFirstFrame() {
    FitPanel(*mainPanel, {.7f, .4f}, {.3f, .6f});
    Object().FindDescendant("TitleText")->Get<Label>()->text =
        fmt::format(fmt::runtime(Localize("publisher_rate_title")), Localize("txt_app_display_name"));

    const std::string file = "qzp/rateus/game_icon." + Shared<QZPRateUs>().IconFileExtenstion();
    // When no image can be decoded, the widget keeps the texture it has.
    if (auto icon = DecodeImage(QZPUtils::ReadDataFromStreamingAssets(file).value_or(""), file))
        Object().FindDescendant("GameIconImage")->Get<TextureWidget>()->texture =
            std::make_shared<Texture>(std::move(*icon));
}

void QZPRateUsCanvas::Choose(const Action& action) {
    CallIfSet(action);
    Close();
}

void QZPRateUsCanvas::Close() {
    // The action is emptied as it is taken, so it cannot run twice even if it calls Close itself.
    CallIfSet(std::exchange(closeAction, {}));
    Object().Destroy();
}

void QZPRateUsNotConnectedCanvas::OnFirstFrame() { FitPanel(*mainPanel, {.8f, .4f}, {.6f, .6f}); }

}  // namespace lark
