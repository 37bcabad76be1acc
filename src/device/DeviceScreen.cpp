/*
 * Builds and runs what is drawn over the game on a camera of its own. Sheets form a pile in
 * mSheets, the front one last: OpenSheet adds to it, Close takes from it, and BeforeTheGame gives
 * the back key to its last entry. Show builds a dialog on such a sheet, with buttons that go
 * through CloseOnClick. Toasts and the activity indicator hang under the same mLayers but outside
 * the pile, so they neither answer the back key nor change TopDepth.
 */
#include "device/DeviceScreen.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/ui/Build.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PressFeedback.h"
#include "engine/ui/WidgetTween.h"
#include "engine/ui/text/TextLayout.h"

namespace lark {
namespace {

constexpr float kCameraDepth = 100;
constexpr int kSheetDepthStep = 10;
// Sheets rise by 10 each, so toasts and the activity indicator stay in front of any pile of fewer
// than a thousand.
constexpr int kNoticeDepth = 10000;
constexpr float kFadeSeconds = .15f;
constexpr float kToastSeconds = 2.5f;
constexpr float kToastFontSize = 28;
constexpr float kToastTextWidth = 600;
const Vec2 kToastPadding{72, 40};
const Vec2 kSmallestToast{240, 88};  // the plum panel's rounded ends
constexpr float kToastMargin = 10;   // from the screen's edge and from what the toast keeps clear of
constexpr int kToastStepsPerScreen = 48;
constexpr Color kVeil = Color::Hex(0x2a1240, .6f);

void FadeIn(Panel& panel) {
    panel.alpha = 0;
    AlphaTween::Begin(panel.Object(), kFadeSeconds, 1);
}

// The handle is tested again after each wait, because the object may have been destroyed
// meanwhile, as when a new toast replaces this one.
Routine FadeAway(Handle<SceneObject> object, float afterSeconds) {
    if (afterSeconds > 0) co_await UnscaledSeconds(afterSeconds);
    if (object) AlphaTween::Begin(*object, kFadeSeconds, 0);
    co_await UnscaledSeconds(kFadeSeconds);
    if (object) object->Destroy();
}

// The box that the text needs on at most two lines.
Vec2 ToastTextSize(const std::string& text) {
    const TextLayout layout =
        LayOutText(text, {kToastTextWidth, kToastFontSize * (1 + kLineSpacing)}, kToastFontSize, 2);
    float widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    return Vec2(widest, layout.Height()) * layout.fontSize;
}

// In UI units from the middle of the screen. A toast stands at the top of the screen, or else at its bottom, where it
// covers none of the buttons or of what the game keeps clear, or as little of them as it can. The middle is left to
// her and the play.
Vec2 ToastPlace(Vec2 size) {
    const Vec2 screen = Shared<Application>().ScreenSize();
    const float pixelsPerUnit = screen.y / kUiHeight, margin = kToastMargin * pixelsPerUnit;
    const Vec2 pixels = size * pixelsPerUnit;
    std::vector<Vec2> centres;
    // The centres run from the top edge down to two thirds of the height, then from the bottom
    // edge up to one third. With a screen 960 pixels high, a toast of 88 and a margin of 10, they
    // start at 906 and 54 and move by 20.
    const float step = screen.y / kToastStepsPerScreen, highest = screen.y - margin - pixels.y / 2;
    for (float y = highest; y >= screen.y * 2 / 3; y -= step) centres.push_back({screen.x / 2, y});
    for (float y = screen.y - highest; y <= screen.y / 3; y += step) centres.push_back({screen.x / 2, y});

    std::vector<Rect> clear = AreasToKeepClear();
    for (Rect& area : clear)
        area = {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
    return (LeastCoveringPlace(pixels, centres, clear).Center() - screen / 2.f) / pixelsPerUnit;
}

}  // namespace

// Made on first use, and again if the shared handle is found empty.
DeviceScreen& DeviceScreen::Get() {
    Handle<DeviceScreen>& screen = Shared<Handle<DeviceScreen>>();
    if (!screen) screen = CreateObject("Device").Add<DeviceScreen>();
    return *screen;
}

void DeviceScreen::OnCreate() {
    Object().KeepAcrossLevels();
    MakeUiRoot(Object(), kDeviceLayer, kCameraDepth);
    mCamera = Object().GetInChildren<Camera>();
    mLayers = Object().AddChild("Layers");
    World::Current().On(Phase::UiInput).Subscribe(this, &DeviceScreen::BeforeTheGame);
}

void DeviceScreen::BeforeTheGame() {
    mCamera->SetEnabled(mLayers->ChildCount() > 0);
    if (mSheets.empty() || !Shared<Input>().WentUp(Key::Back)) return;
    Shared<Input>().Swallow(Key::Back);
    // This is a copy, because Close erases the entry. onBack comes after the closing, so that it
    // may open a sheet of its own.
    const Sheet front = mSheets.back();
    if (Close(*front.object) && front.onBack) front.onBack();
}

SceneObject& DeviceScreen::OpenSheet(std::string name, const std::string& title, Vec2 size,
                                     std::function<void()> onBack) {
    const int depth = TopDepth() + kSheetDepthStep;
    const auto sheet = AddPanel(*mLayers, std::move(name), depth);
    mSheets.push_back({sheet, std::move(onBack), depth});
    // BeforeTheGame would turn the camera on too, but not before its next turn.
    mCamera->SetEnabled(true);
    FadeIn(sheet);

    AddSprite(sheet, "common", "white").Named("Veil").Tint(kVeil).Stretched().Touchable();
    SceneObject& card = AddSliced(sheet, "common", "panel", size).Named("Card").Depth(1).Scale(.85f);
    ScaleTween::Begin(card, .25f, Vec3(1)).ease = Ease::OutBack;
    AddText(card, title, 38, {size.x - 200, 56}).At(0, size.y / 2 - 66).Tint(kInk).Lines(1);
    return card;
}

void DeviceScreen::CloseOnClick(SceneObject& button, std::function<void()> action) {
    auto& area = button.GetOrAdd<TouchArea>();
    ShrinkWhilePressed(area, button);
    // Close answers false for a sheet that is already closing, so a second click does not act
    // again.
    area.onClick.Subscribe(&area, [this, &button, action = std::move(action)] {
        if (Close(button) && action) action();
    });
}

bool DeviceScreen::Close(SceneObject& within) {
    const auto sheet = std::ranges::find_if(mSheets, [&](const Sheet& open) { return within.IsWithin(*open.object); });
    if (sheet == mSheets.end()) return false;
    // The veil still catches touches while it fades, so that a double tap does not reach the game.
    for (const auto& area : sheet->object->Find("Card")->GetAllInChildren<TouchArea>()) area->SetEnabled(false);
    Start(FadeAway(sheet->object, 0));
    // The sheet leaves the pile at once, while its object still fades, so the back key and
    // TopDepth no longer count it.
    mSheets.erase(sheet);
    return true;
}

int DeviceScreen::TopDepth() const { return mSheets.empty() ? 0 : mSheets.back().depth; }

void DeviceScreen::Show(Dialog dialog) {
    const Vec2 buttonSize{270, 92}, pictureRoom{520, 240};
    const float textHeight = dialog.picture ? 76 : 150, pictureHeight = dialog.picture ? pictureRoom.y + 20 : 0;
    // Each button takes its width and a gap of 16: two give 572, for which the least card width of
    // 700 is enough, and three give 858 and a card of 948.
    const float rowWidth = float(dialog.buttons.size()) * (buttonSize.x + 16);
    const Vec2 size{std::max(700.f, rowWidth + 90), 250 + textHeight + pictureHeight};

    SceneObject& card = OpenSheet(dialog.name, dialog.title, size, dialog.onCancelled);
    const float top = size.y / 2 - 104;
    if (dialog.picture)
        ShowWithin(AddTexture(card, TextureRef()).At(0, top - pictureHeight / 2), dialog.picture, pictureRoom);
    AddText(card, dialog.text, 28, {size.x - 120, textHeight})
        .Named("Text")
        .At(0, top - pictureHeight - textHeight / 2)
        .Tint(kInk);

    // The agreeing button stands on the right, where the way on always is.
    Vec2 place{(rowWidth - buttonSize.x - 16) / 2, 88 - size.y / 2};
    for (Dialog::Button& button : dialog.buttons) {
        const bool agrees = &button == &dialog.buttons.front();
        SceneObject& pill =
            AddSliced(card, "common", agrees ? "pill_teal" : "pill_violet", buttonSize).Named(button.name).At(place);
        if (button.picture.empty()) button.picture = agrees ? "ok" : "close";
        AddSprite(pill, "common", button.picture).At(46 - buttonSize.x / 2, 2).Width(96);
        AddText(pill, button.label, 30, {buttonSize.x - 120, 50}).At(36, 3).Lines(1);
        CloseOnClick(pill, std::move(button.onChosen));
        // The row runs leftwards from its right end: two buttons stand at 143 and -143.
        place.x -= buttonSize.x + 16;
    }
}

void DeviceScreen::Toast(const std::string& text) {
    Log::Info("Device: toast: {}", text);
    if (mToast) mToast->Destroy();
    // Text that is empty or nothing but newlines has no last character to find; npos + 1 is 0, so
    // an empty string is shown.
    const std::string shown = text.substr(0, text.find_last_not_of('\n') + 1);
    const Vec2 textSize = ToastTextSize(shown), size = glm::max(textSize + kToastPadding, kSmallestToast);
    const auto toast = AddPanel(*mLayers, "Toast", kNoticeDepth);
    SceneObject& bubble = AddSliced(toast, "common", "panel_plum", size).Named("Bubble").At(ToastPlace(size));
    // A little wider than measured, so that the label never shrinks the text.
    AddText(bubble, shown, kToastFontSize, textSize + Vec2(8)).Named("Text").Lines(2);
    FadeIn(toast);
    mToast = toast.Object();
    Start(FadeAway(mToast, kToastSeconds));
}

void DeviceScreen::ShowActivity(bool busy) {
    // The old indicator goes first in either case, so two calls with true leave a single spinner.
    if (mActivity) std::exchange(mActivity, {})->Destroy();
    if (!busy) return;
    mActivity = AddPanel(*mLayers, "Activity", kNoticeDepth).Object();
    const auto spin = AddSprite(*mActivity, "common", "spinner").At(0, 40).Width(96).Add<RotationTween>();
    spin->to = {0, 0, -360};
    spin->style = WidgetTween::Style::Loop;
    spin->ease = Ease::Linear;
}

// An overlay is a child of mLayers, so it keeps the camera on until it is destroyed.
SceneObject& DeviceScreen::AddOverlay(std::string name) { return AddPanel(*mLayers, std::move(name)); }

void ShowWithin(TextureWidget& widget, TextureRef texture, Vec2 room) {
    const Vec2 size(texture->Width(), texture->Height());
    // The smaller ratio wins: a picture of 1000 by 1000 in a room of 520 by 240 is shown at 240 by
    // 240. Small pictures are enlarged by the same rule. The size is read before the texture is
    // moved away.
    widget.size = size * std::min(room.x / size.x, room.y / size.y);
    widget.texture = std::move(texture);
}

}  // namespace lark
