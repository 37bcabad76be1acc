/*
 * Sizes the notice's panel once, on the first frame, from the screen's shape.
 */
#include "platform/SocialNotConnectedCanvas.h"

#include "engine/system/Log.h"
#include "engine/ui/Layout.h"

namespace lark {

void SocialNotConnectedCanvas::OnFirstFrame() {
    const Vec2 screen = UiRoot::ScreenSize();
    const bool portrait = screen.y > screen.x;
    Log::Info("SocialNotConnectedCanvas::Start: screen orientation is {}", portrait ? "Portrait" : "Landscape");
    // A 1080x1920 screen gives 864x768, and 1920x1080 gives 1152x648. A square one counts as
    // landscape.
    mainPanelRectTransform->size = screen * (portrait ? Vec2(.8f, .4f) : Vec2(.6f, .6f));
    mainPanelRectTransform->Object().SetLocalPosition(Vec3(0));
}

}  // namespace lark
