// The publisher's ad units. Each is ready only when the configuration gives it something bundled to show.
#include "device/HandOver.h"
#include "device/publisher/Cards.h"
#include "device/publisher/PublisherSide.h"
#include "engine/assets/JsonData.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/ui/Layout.h"

namespace lark {
namespace {

using Side = PublisherSide;

// A unit that fills the screen with a placement's card.
struct CardUnit {
    // The getter names the service, and the other two are the methods defined on it.
    const char *getter, *show, *isReady;
    const char* location;  // none: any placement but the other units'
    // A null shownMessage means that opening the card is not announced.
    const char *shownMessage, *closedMessage;
};

constexpr CardUnit kCardUnits[] = {
    {"getCrossPromotion", "show", "isReady", "sessionStart", "OnCrossPromotionShown", "OnCrossPromotionClosed"},
    {"getPromotion", "showStand", "isStandReady", "moreApps", nullptr, "OnPromotionClosed"},
    {"getInterstitials", "show", "isReady", nullptr, "OnInterstitialShown", "OnInterstitialClosed"},
};

// The methods keep references to the unit and the side, so both must outlive them. The units come
// from kCardUnits, which lasts as long as the program.
void DefineCardUnit(Side& side, const CardUnit& unit) {
    JavaObject& service = side.Service(unit.getter);
    service.Define(unit.isReady, [&](const JavaArgs&) {
        // With a fixed location the question is whether that placement's card can be shown.
        // Without one it is enough that some interstitial exists, as long as no card is up.
        return unit.location ? side.CanShow(side.CardOf(unit.location))
                             : side.HasInterstitials() && !side.IsShowingCard();
    });
    service.Define(unit.show, [&](const JavaArgs& args) {
        // The card is that of the placement the game names; the unit's own location serves only
        // the readiness test.
        const bool showing = side.ShowCard(side.CardOf(args[0].String()), [&] { Side::Tell(unit.closedMessage); });
        // A refused card sends no shown message, and the game learns of it from the returned
        // false.
        if (showing && unit.shownMessage) Side::Tell(unit.shownMessage);
        return showing;
    });
}

struct Banner {
    // Converts interface units to screen pixels, rounding down. A banner an eighth of kUiHeight
    // tall on a screen of 1080 pixels gives 135. Without a strip the height is 0.
    int HeightPixels() const {
        return strip ? int(kBannerHeight * float(Shared<Application>().screenHeight) / kUiHeight) : 0;
    }
    void ReportHeight() const { Side::TellJson("OnBannersStatusChange", {{"adHeight", HeightPixels()}}); }

    // Set by "show" and emptied by "hide".
    Handle<SceneObject> strip;
};

void DefineBanners(Side& side) {
    // Copied into "show" below, because this local is gone when the game calls that method.
    const auto openCard = [&side] {
        if (side.ShowCard(side.Text("/banners/card"), [] { Side::Tell("BannersOnModalViewClosed"); }))
            Side::Tell("BannersOnModalViewShown");
    };
    Banner& banner = Shared<Banner>();
    JavaObject& service = side.Service("getBanners");
    service.Define("show", [&, openCard](const JavaArgs&) {
        if (side.Text("/banners/picture").empty()) return false;
        // A repeated call keeps the strip that is already there, but reports its height again.
        if (!banner.strip) banner.strip = OpenBanner(side.Setting("/banners"), openCard);
        banner.ReportHeight();
        return true;
    });
    service.Define("hide", [&](const JavaArgs&) {
        if (!banner.strip) return false;
        // The handle is emptied before the height is reported, so the game hears 0.
        std::exchange(banner.strip, {})->Destroy();
        banner.ReportHeight();
        return true;
    });
    service.Define("getAdHeight", [&](const JavaArgs&) { return banner.HeightPixels(); });
}

// The lambda copies the pointers and not the characters, so both names must be string literals or
// last as long.
void DefineLogged(JavaObject& service, const char* what, const char* method) {
    service.Define(method,
                   [=](const JavaArgs& args) { Log::Info("Device: {} {} {}", what, method, args[0].String()); });
}

void DefineNativeCampaign(Side& side) {
    // The argument becomes the last step of the path: "a" looks up /nativeCampaign/a. The return
    // type is spelled out because a lambda would otherwise return a copy of the JSON.
    const auto video = [&side](const JavaArgs& args) -> const Side::Json& {
        return side.Setting("/nativeCampaign/" + args[0].String());
    };
    JavaObject& service = side.Service("getNativeCampaign");
    service.Define("isReady", [video](const JavaArgs& args) { return video(args).is_object(); });
    service.Define("getProperties", [video](const JavaArgs& args) { return video(args).dump(); });
    for (const char* method : {"onShown", "onHidden"}) DefineLogged(service, "campaign", method);
    service.Define("onClicked", [&side](const JavaArgs& args) {
        Log::Info("Device: campaign onClicked {}", args[0].String());
        // Clicks are matched by the entry's videoId, not by its place in the configuration. Only
        // the first match is offered, and without a match nothing opens.
        for (const auto& entry : side.Setting("/nativeCampaign")) {
            if (MemberOf(entry, "videoId") == args[0].String()) return OfferWebPage(TextOf(MemberOf(entry, "url")));
        }
    });
}

void DefinePopupManager(Side& side) {
    JavaObject& service = side.Service("getPopUpMgr");
    // Keeps the game's own popups back while a publisher card is up.
    service.Define("shouldShow", [&side](const JavaArgs&) { return !side.IsShowingCard(); });
    service.Define("setLevel",
                   [](const JavaArgs& args) { Log::Info("Device: the player's level is {}", args[0].Int()); });
    for (const char* method : {"onShow", "onClose"}) DefineLogged(service, "popup", method);
}

}  // namespace

void DefineAdUnits(PublisherSide& side) {
    for (const CardUnit& unit : kCardUnits) DefineCardUnit(side, unit);
    DefineBanners(side);
    DefineNativeCampaign(side);
    DefinePopupManager(side);
}

}  // namespace lark
