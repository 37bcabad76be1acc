/*
 * Builds the publisher's cards and banners from JSON descriptions. A card is a sheet on the
 * DeviceScreen with a row of game tiles, while a banner is an overlay with a single strip. Names
 * and titles in the JSON are localization keys, and a member that is not text reads as empty. A
 * tapped tile goes to OfferWebPage, so the player sees the address before leaving.
 */
#include "device/publisher/Cards.h"

#include "device/DeviceScreen.h"
#include "device/HandOver.h"
#include "engine/assets/JsonData.h"
#include "engine/ui/Build.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PressFeedback.h"
#include "engine/ui/WidgetTween.h"

namespace lark {
namespace {

using nlohmann::json;

constexpr size_t kMostGames = 3;
// The pitch leaves 26 units between neighbouring icons.
constexpr float kIconSize = 244, kGamePitch = 270, kCardHeight = 540;

std::string LocalizedMember(const json& object, const char* name) {
    const std::string key = TextOf(MemberOf(object, name));
    // An empty key is returned as it is, so Localize is not asked for it.
    return key.empty() ? key : Localize(key);
}

void AddGame(SceneObject& card, const json& game, Vec2 place, float delay) {
    SceneObject& tile = card.AddChild("Game").SetLocalPosition({place, 0});
    const auto icon = AddTexture(tile, TextOf(MemberOf(game, "picture"))).Size(Vec2(kIconSize)).Turn(-1.5f);
    // The address is copied, so the tile does not depend on the JSON staying alive.
    icon.OnClick([url = TextOf(MemberOf(game, "url"))] { OfferWebPage(url); });
    // The icon takes the press, but the whole tile shrinks, name included.
    ShrinkWhilePressed(*icon.Object().Get<TouchArea>(), tile);
    AddText(tile, LocalizedMember(game, "name"), 28, {kGamePitch - 24, 76})
        .At(0, -172)
        .Tint(DeviceScreen::kInk)
        .Lines(2);

    RotationTween& sway = *icon.Add<RotationTween>();
    // Starts at the angle the icon was given above, so it does not jump when the delay ends.
    sway.from = {0, 0, -1.5f};
    sway.to = {0, 0, 1.5f};
    sway.duration = 1.6f;
    sway.delay = delay;
    sway.style = WidgetTween::Style::PingPong;
}

}  // namespace

// The type is checked first because get throws for anything but a string.
std::string TextOf(const json& value) { return value.is_string() ? value.get<std::string>() : ""; }

SceneObject& OpenCard(const json& description, std::function<void()> onClosed) {
    const json& games = MemberOf(description, "games");
    // Anything but an array counts as no games, and those after the third are dropped.
    const size_t count = games.is_array() ? std::min(games.size(), kMostGames) : 0;
    // Three games need 270 * 3 + 110 = 920 units. One would need 380 and gets the minimum of 640.
    const Vec2 size{std::max(kGamePitch * float(count) + 110, 640.f), kCardHeight};

    DeviceScreen& screen = DeviceScreen::Get();
    // Passes a copy of onClosed, which is needed again for the close button and moved only there.
    SceneObject& card = screen.OpenSheet("Publisher card", "", size, onClosed);
    card.Get<SpriteWidget>()->spriteName = "popup";
    SceneObject& ribbon = AddSliced(card, "common", "banner", {560, 96}).At(0, size.y / 2 - 22);
    AddText(ribbon, LocalizedMember(description, "title"), 38, {380, 52}).At(0, 8).Lines(1);
    AddSprite(ribbon, "common", "emblem").Width(130).At(-345, 22).Turn(6);
    // Centres the row: two tiles stand at -135 and 135, three at -270, 0 and 270. Each starts
    // swaying half a second after the one before.
    for (size_t i = 0; i < count; ++i)
        AddGame(card, games[i], {(float(i) - float(count - 1) / 2) * kGamePitch, 28}, .5f * float(i));
    screen.CloseOnClick(AddSprite(card, "common", "close").Named("Close").At(size / 2.f - Vec2(22)),
                        std::move(onClosed));
    return card;
}

// Returns the overlay and not the strip, so the caller's handle covers the whole banner.
SceneObject& OpenBanner(const json& game, std::function<void()> onClick) {
    SceneObject& overlay = DeviceScreen::Get().AddOverlay("Banner");
    SceneObject& bottom = AddAnchor(overlay, Side::Bottom, {0, kBannerHeight / 2});
    SceneObject& strip =
        AddSliced(bottom, "common", "pill_violet", {520, kBannerHeight}).Named("Strip").OnClick(std::move(onClick));
    AddTexture(strip, TextOf(MemberOf(game, "picture"))).Size(Vec2(kBannerHeight)).At(-200, 4);
    AddText(strip, LocalizedMember(game, "name"), 28, {370, 44}).At(36, 2).Lines(1);
    return overlay;
}

}  // namespace lark
