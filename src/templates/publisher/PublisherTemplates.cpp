/*
 * Each builder puts one screen together on the root that it is given, and the registration at the
 * end ties it to a template name. The rate-us screen and the two no-connection notices share a
 * path: the root becomes a UI of its own, a veil covers it, and a panel springs up in front to
 * carry pictures, text and buttons. Their buttons call methods of a component on the same root.
 * The loading screen and the console use just parts of that path, while the campaign video and the
 * billboard make no UI root, since they go inside another screen's UI.
 */
#include "templates/publisher/PublisherTemplates.h"

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdFadeDisplay.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Build.h"
#include "engine/ui/PressFeedback.h"
#include "engine/ui/WidgetTween.h"
#include "platform/SocialNotConnectedCanvas.h"
#include "publisher/HSDKMgr.h"
#include "publisher/facades/QZPRateUs.h"
#include "publisher/screens/QZPLoggerConsole.h"
#include "publisher/screens/QZPNativeCampaignVideoPlayer.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Motion.h"

namespace lark {
namespace {

constexpr Color kVeil = Color::Hex(0x2a1240, .6f);

// Each screen is a UI of its own, over the game and under the device's; a later one lies in front.
enum class Screen { RateUs = 25, RateUsNotice, SocialNotice, Loading, Console };

// The enum value goes in twice, once as it is and once with 60 added: RateUs gives 25 and 85,
// Console 29 and 89. Moving an enumerator therefore moves its screen in front of or behind the
// others.
SceneObject& MakeScreen(SceneObject& root, Screen screen) { return MakeUiRoot(root, int(screen), 60 + float(screen)); }

void AddVeil(SceneObject& root, Color color) {
    AddSprite(root, "common", "white").Named("Veil").Tint(color).Stretched().Touchable();
}

Built<SpriteWidget> AddVeiledPanel(SceneObject& root, Screen screen) {
    AddVeil(MakeScreen(root, screen), kVeil);
    const auto panel = AddSliced(root, "common", "panel", {400, 460}).Named("Panel").Depth(1).Scale(.85f);
    // The panel is created at .85 and grows from there, passing full size a little before it
    // settles, as OutBack does.
    ScaleTween::Begin(panel, .25f, Vec3(1)).ease = Ease::OutBack;
    return panel;
}

void AddButton(SceneObject& parent, const char* sprite, const char* name, Vec2 place, float width, Action onClick) {
    SceneObject& button =
        AddSprite(parent, "common", sprite).Named(name).Width(width).At(place).OnClick(std::move(onClick));
    AddClickSound(button);
    // This relies on OnClick above having left a TouchArea on the object, so the click action must
    // be attached first.
    ShrinkWhilePressed(*button.Get<TouchArea>(), button);
}

Built<SpriteWidget> AddNoConnectionPanel(SceneObject& root, Screen screen, Action close) {
    const auto panel = AddVeiledPanel(root, screen);
    AddTexture(panel, "no_connection").Width(380).At(0, 96);
    AddLabel(panel, "publisher_no_connection", 30, {520, 70}).At(0, -46).Tint(Palette::Plum);
    AddButton(panel, "ok", "Close", {0, -146}, 104, std::move(close));
    return panel;
}

void BuildSocialNotice(SceneObject& root) {
    // The component comes first because the close button's action captures a reference to it. Both
    // belong to the same root, so the reference is good for as long as the button can be pressed.
    auto& notice = root.Add<SocialNotConnectedCanvas>();
    notice.mainPanelRectTransform =
        *AddNoConnectionPanel(root, Screen::SocialNotice, [&notice] { notice.OnClickClose(); });
}

void BuildRateUsNotice(SceneObject& root) {
    auto& notice = root.Add<QZPRateUsNotConnectedCanvas>();
    notice.mainPanel = *AddNoConnectionPanel(root, Screen::RateUsNotice, [&notice] { notice.Close(); });
}

void BuildRateUs(SceneObject& root) {
    const auto panel = AddVeiledPanel(root, Screen::RateUs);
    auto& screen = root.Add<QZPRateUsCanvas>();
    screen.mainPanel = *panel;
    screen.storeAction = [] { Shared<QZPRateUs>().GoToRateFromPopup(); };
    screen.laterAction = [] { Shared<QZPRateUs>().Later(); };
    screen.closeAction = [] { Shared<QZPRateUs>().Closed(); };
    // There may be no rate-us service; then this action does nothing. The other three go to the
    // shared QZPRateUs instead, looked up at the moment of the call.
    screen.neverAction = [] {
        if (auto* service = HSDKMgr::Instance().GetRateUs()) service->NeverShow();
    };
    // The icon has no texture and the title below no text yet; their names are the handles by
    // which they can be found and filled.
    AddTexture(panel, TextureRef()).Named("GameIconImage").Size(150, 150).At(0, 122);
    // The five stars form a smile: the middle one sits at (0, 14), the next at 52 to either side
    // and 18 high, the outer ones at 104 and 30, each turned 9 degrees more than its inner
    // neighbour.
    for (int star = -2; star <= 2; ++star) {
        const auto step = float(star);
        AddSprite(panel, "common", "star").Width(54).At(52 * step, 14 + 4 * step * step).Turn(9 * step).Depth(3);
    }
    AddText(panel, "", 28, {270, 44}).Named("TitleText").At(0, -50).Lines(1).Tint(Palette::Plum);
    AddButton(panel, "delete", "Never", {-98, -148}, 72, [&screen] { screen.OnClickNever(); });
    AddButton(panel, "rate", "Store", {0, -144}, 112, [&screen] { screen.OnClickStore(); });
    AddButton(panel, "close", "Later", {98, -148}, 72, [&screen] { screen.OnClickLater(); });
}

void BuildLoadingScreen(SceneObject& root) {
    AddVeil(MakeScreen(root, Screen::Loading), Color::Hex(0x472666));
    AddSprite(root, "common", "emblem").Width(220).At(0, 60).Depth(1);
    Spin(AddSprite(root, "common", "spinner").Width(96).At(0, -120).Depth(1), 1);
}

void BuildLoggerConsole(SceneObject& root) {
    auto& console = MakeScreen(root, Screen::Console).Add<QZPLoggerConsole>();
    SceneObject& parent = root.AddChild("LoggerParent");
    AddButton(AddAnchor(parent, Side::Left, {50, 0}), "terms", "Show", {0, 0}, 80,
              [&console] { console.OnShowConsoleClicked(); });
    // The panel starts hidden and its text and two buttons are its children, so at first the Show
    // button at the left edge is all that can be seen.
    SceneObject& panel = AddSliced(parent, "common", "panel_plum", {820, 520}).Named("Panel").Touchable().Hidden();
    AddText(panel, "", 20, {740, 420}).Named("VerticalListView").Aligned(Label::Align::Left);
    AddButton(panel, "close", "Minimize", {390, 240}, 80, [&console] { console.OnMinimizeConsoleClicked(); });
    AddButton(panel, "share", "Share", {300, 240}, 80, [&console] { console.OnShareClicked(); });
}

// For a screen's own UI.
void BuildCampaignVideo(SceneObject& root) {
    auto& view = root.Add<TextureWidget>();
    view.size = {760, 320};
    // The view starts fully transparent, so an empty rectangle does not show before there is a
    // picture.
    view.color.a = 0;
    root.Add<QZPNativeCampaignVideoPlayer>();
}

// For a screen's own UI; a ray finds it too.
void BuildBillboard(SceneObject& root) {
    auto& board = root.Add<TextureWidget>();
    board.size = Vec2(512);
    board.material = Material::Make(ZimoAdFadeDisplay::kShader);
    // The box takes its width and height from the widget, 512 by 512, and is 1 thick, so that a
    // ray meets it just where the picture is.
    root.Add<BoxCollider>().size = {board.size, 1};
    root.Add<ZimoAdFadeDisplay>();
}

}  // namespace

void RegisterPublisherTemplates(Catalog& catalog) {
    catalog.AddTemplate("SocialNotConnectedCanvas", BuildSocialNotice);
    catalog.AddTemplate("QZPRateUsNotConnectedCanvas", BuildRateUsNotice);
    catalog.AddTemplate("QZPRateUsCanvas", BuildRateUs);
    catalog.AddTemplate("Prefabs/QZPOpenAdsLoadingScreenCanvas", BuildLoadingScreen);
    catalog.AddTemplate("LoggerCanvas", BuildLoggerConsole);
    catalog.AddTemplate("campaign_video", BuildCampaignVideo);
    catalog.AddTemplate("ad_billboard", BuildBillboard);
}

}  // namespace lark
