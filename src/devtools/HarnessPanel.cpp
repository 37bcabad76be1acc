/*
 * Draws a column of controls and returns what the user did with them. The constructor draws the
 * background and places two row cursors, one at the top moving down and one at the bottom moving
 * up. Each control takes its row from a cursor as it is called, so the order of calls is the order
 * on screen. Nothing keeps the two ends from meeting if too many rows are asked for.
 */
#include "devtools/HarnessPanel.h"

#include "beauty/paint/ZimoMakeupBrush.h"
#include "engine/scene/Levels.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/ui/Gui.h"

namespace lark {
namespace {

constexpr float kMargin = 5;
constexpr float kChannelLabelWidth = 20;

}  // namespace

// Integer division: a screen 1920 wide gives left 1680 and width 240.
Rect HarnessPanel::uiRect() {
    const Application& application = Shared<Application>();
    const int left = application.screenWidth * 7 / 8, width = application.screenWidth / 8;
    return {float(left), 0, float(width), float(application.screenHeight)};
}

HarnessPanel::HarnessPanel() {
    const Rect panel = uiRect();
    Shared<Gui>().Box(panel);
    // On a screen 1080 high, rows are 67.5 high and start at 10 from the top and 1007.5 from the
    // bottom end; each step moves a cursor by 72.5.
    mTop = mBottom = {panel.x + kMargin, panel.y + 2 * kMargin, panel.width - 2 * kMargin, panel.height / 16};
    mBottom.y = panel.height - kMargin - mBottom.height;
}

Rect HarnessPanel::NextFromTop() {
    const Rect row = mTop;
    mTop.y += row.height + kMargin;
    return row;
}

Rect HarnessPanel::NextFromBottom() {
    const Rect row = mBottom;
    mBottom.y -= row.height + kMargin;
    return row;
}

// Uses two rows, the label's and the track's.
float HarnessPanel::Slider(const std::string& label, float value, float min, float max) {
    Shared<Gui>().Text(NextFromTop(), label);
    return Shared<Gui>().HorizontalSlider(NextFromTop(), value, min, max);
}

void HarnessPanel::BrushControls(ZimoMakeupBrush& brush) {
    const auto widest = float(std::max(32, brush.MaskWidth()));
    // The slider gives fractions, and `trunc` keeps the size whole. The range reaches at least 32,
    // even for a narrower mask.
    brush.SetSize(std::trunc(Slider(fmt::format("Width: {}", brush.Size()), brush.Size(), 1, widest)));

    Color32 color = brush.MixColor();
    // The pointers lead into the local copy `color`, so the brush gets all three channels in one
    // call after the loop.
    for (const auto& [name, channel] : {std::pair{"R", &color.r}, {"G", &color.g}, {"B", &color.b}}) {
        const Rect row = NextFromTop();
        const Rect track{row.x + kChannelLabelWidth, row.y, row.width - kChannelLabelWidth, row.height};
        Shared<Gui>().Text({row.x, row.y, kChannelLabelWidth, row.height}, name);
        *channel = uint8_t(Shared<Gui>().HorizontalSlider(track, *channel, 0, 255));
    }
    brush.SetMixColor(color);
}

void HarnessPanel::SceneButton() {
    // The remainder wraps from the last level to the first: with 3 levels, 2 leads to 0.
    if (Button("Scene\n[" + Levels::CurrentName() + "]")) Levels::Load((Levels::CurrentIndex() + 1) % Levels::Count());
}

bool HarnessPanel::Button(const std::string& text) { return Shared<Gui>().Button(NextFromBottom(), text); }

int HarnessPanel::StepButtons(const std::string& stepName, int index, int count) {
    Gui& gui = Shared<Gui>();
    // Rows from the bottom go upwards, so the name stands below its buttons.
    gui.Text(NextFromBottom(), stepName);
    const Rect row = NextFromBottom();
    const float half = row.width / 2;
    // At either end the test fails first and that button is not drawn. An index within 0 to
    // `count` - 1 therefore stays there.
    const bool back = index > 0 && gui.Button({row.x, row.y, half, row.height}, "<");
    const bool on = index < count - 1 && gui.Button({row.x + half, row.y, half, row.height}, ">");
    return index + on - back;
}

// The handle is empty on failure, so callers must test it before use.
Handle<SceneObject> FindGestureHost(const char* harnessName) {
    if (const auto manager = FindComponent<GestureManager>()) return manager->Object();
    Log::Error("{}->OnCreate: the real gesture plug-in is needed.", harnessName);
    Time::SetScale(0);
    return {};
}

}  // namespace lark
