/*
 * Answers the game's Java calls from a local JSON configuration and reports back by messages.
 * `DefinePublisher` registers the classes and services; later the game hands over the
 * configuration through `vantaStart` and calls `setup`, which starts a session and posts the
 * opening reports. Placements name cards, and cards are looked up under "/cards". One card at most
 * is up, tracked by `mCard` together with the callback to run when it closes. Messages go through
 * the world's mail, so the game hears of an event after the call that caused it has returned.
 */
#include "device/publisher/PublisherSide.h"

#include "device/DeviceScreen.h"
#include "device/HandOver.h"
#include "device/Plugins.h"
#include "device/publisher/Cards.h"
#include "engine/assets/JsonData.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "engine/system/Text.h"

namespace lark {
namespace {

constexpr const char* kSessionKey = "device.publisher_session";
constexpr double kUsualSessionTimeoutSeconds = 1800;

void OfferStorePage(const JavaArgs&) { OfferWebPage(Shared<PublisherSide>().Text("/storeUrl")); }

// The answer is null when the name leads out of the folder or the file cannot be read.
JavaRef ConfigurationOf(const JavaArgs& args) {
    const auto file = PathInside(Shared<Paths>().Streaming() / "qzp/configurations", args[0].String() + ".json");
    const auto text = file ? ReadFile(*file) : std::nullopt;
    return text ? Shared<Java>().New("org.json.JSONObject", *text) : nullptr;
}

void DefineCoreServices(PublisherSide& side) {
    // `onBackPressed` answers whether a card was closed, so the game can tell when the key is
    // still its own to handle.
    side.ServiceManager()
        ->Define("getActivity", [](const JavaArgs&) { return Shared<Java>().currentActivity; })
        .Define("onBackPressed", [&side](const JavaArgs&) { return side.CloseCard(); })
        .Define("ShowInAppReview", OfferStorePage);
    side.Service("getQzpConfiguration").Define("getConfiguration", ConfigurationOf);
    side.Service("getConnectivityManager").Define("isConnectedToTheInternet", [&side](const JavaArgs&) {
        return side.Flag("/online");
    });
    // The setting is read at each call, not here, since the configuration arrives after these
    // closures are made.
    side.Service("getRemoteConfig").Define("isEnabled", [&side](const JavaArgs&) {
        return side.Setting("/remoteValues").is_object();
    });
    side.Service("getSessionMgr").Define("getSessionNumber", [](const JavaArgs&) {
        return PublisherSide::SessionNumber();
    });
}

}  // namespace

void DefinePublisher(Java& java) {
    PublisherSide& side = Shared<PublisherSide>();
    DefineCoreServices(side);
    DefineAdUnits(side);
    DefineAnalytics(side);
    DefinePlayerServices(side);
    DefineJavaUtilities(java);

    // One object is made here and handed out by each `getInstance`, so callers share it.
    const auto link = std::make_shared<JavaObject>("QZPCommunicationInterface");
    link->Define("setup", [&side](const JavaArgs&) { side.Setup(); })
        .Define("getServiceManager", [&side](const JavaArgs&) { return side.ServiceManager(); })
        .Define("getPackageInfo",
                [](const JavaArgs&) { return Shared<Application>().identifier + " " + Shared<Application>().version; });
    java.DefineClass("com.drovane.qzplugins.qzpcore.QZPCommunicationInterface")
        .Define("getInstance", [link](const JavaArgs&) { return link; });
    java.DefineClass("com.drovane.hubsdk.core.ServiceManager").Define("vantaStart", [&side](const JavaArgs& args) {
        side.Configure(args[0].String());
    });

    const auto launcher = std::make_shared<JavaObject>("QZPAppLauncher");
    launcher->Define("OpenAppImpl", OfferStorePage);
    java.DefineClass("com.drovane.qzplugins.qzpcore.common.QZPAppLauncher")
        .Define(Java::kConstructor, [launcher](const JavaArgs&) { return launcher; });
}

// The session number is raised before the game can ask for it. The posted part keeps its order:
// consent first, then remote values, then the opening ad, which leads to the reports on the ad
// units.
void PublisherSide::Setup() {
    BeginSession();
    Shared<Application>().onPause.Subscribe(this, &PublisherSide::OnPause);
    // By then the configuration has come too. Nothing leaves the device, so there is no consent to ask for.
    World::Current().Mail()->Post([this] {
        TellJson("OnRemoteConsentModeReady", {{"consentFormType", "NONE"}});
        Tell("OnConsentProcessDone");
        const Json& values = Setting("/remoteValues");
        TellJson("onRemoteValueProviderReady", {{"ready", values.is_object()}});
        TellJson("onRemoteFetchCompleted", {{"fetchSucceeded", values.is_object()}});
        // The update is sent only with an object to carry; the two messages before it go out in
        // both cases, with false when there are no values.
        if (values.is_object()) TellJson("OnRemoteConfigUpdate", values);
        RunOpeningAd();
    });
}

// Parsing finishes before the assignment, so unreadable text leaves the former configuration in
// place. A successful call replaces the whole tree, and references obtained from `Setting` do not
// survive it.
void PublisherSide::Configure(const std::string& text) try {
    mConfig = ParseJsonData(text);
} catch (const std::exception& error) {
    Log::Error("Device: the publisher's configuration cannot be read: {}", error.what());
}

void PublisherSide::BeginSession() {
    Shared<Preferences>().SetInt(kSessionKey, SessionNumber() + 1);
    Log::Info("Device: publisher session {} begins", SessionNumber());
    Tell("OnNewQZPSession");
}

int PublisherSide::SessionNumber() { return Shared<Preferences>().GetInt(kSessionKey); }

// With a card up, the units are reported only once it closes. Without one, the loading screen is
// told to close and the reports follow at once.
void PublisherSide::RunOpeningAd() {
    const bool showing = ShowCard(Text("/openAds/card"), [this] {
        Tell("OnOpenAdClosed", "{}");
        ReportUnits();
    });
    if (showing) return Tell("OnOpenAdShown");
    TellJson("CloseLoadingScreen", {{"result", true}});
    ReportUnits();
}

// The first three units are reported even when they have no card, with an error text. Banners and
// the native campaign are mentioned only when configured.
void PublisherSide::ReportUnits() const {
    const auto report = [](const char* message, bool loaded) {
        TellJson(message, {{"loaded", loaded}, {"error", loaded ? "" : "no card is configured"}});
    };
    report("OnCrossPromotionReady", !CardOf("sessionStart").empty());
    report("OnPromotionLoaded", !CardOf("moreApps").empty());
    report("OnInterstitialLoaded", HasInterstitials());
    if (!Text("/banners/picture").empty()) Tell("OnBannersReady");
    if (Setting("/nativeCampaign").is_object()) Tell("OnNativeCampaignIsReady");
}

void PublisherSide::OnPause(bool paused) {
    const std::time_t now = std::time(nullptr);
    if (paused) {
        mPausedAt = now;
        return;
    }
    // Taking the time out of `mPausedAt` means one pause counts once. A resume without a pause
    // before it gives 0 seconds away.
    const double away = std::difftime(now, std::exchange(mPausedAt, {}).value_or(now));
    const Json& timeout = Setting("/sessionTimeoutSeconds");
    // The limit itself counts: with the usual 1800, a pause of 1800 seconds begins a session and
    // one of 1799 does not. A timeout that is not a number falls back to the usual one.
    if (away >= (timeout.is_number() ? timeout.get<double>() : kUsualSessionTimeoutSeconds)) {
        BeginSession();
        ReportUnits();
    }
    World::Current().Mail()->PostMessage("HsdkEventSystem", "OnNativeAndroidResume", {});
}

// Walks down one member per name: "/banners/picture" visits "banners", then "picture". The first
// character is dropped unseen, so a path must start with a slash. The result points into
// `mConfig`.
const PublisherSide::Json& PublisherSide::Setting(const std::string& path) const {
    const Json* setting = &mConfig;
    for (const std::string& name : SplitAt(path.substr(1), '/')) setting = &MemberOf(*setting, name.c_str());
    return *setting;
}

std::string PublisherSide::Text(const std::string& path) const { return TextOf(Setting(path)); }

// Two lookups: the placement gives a card's name, and that name must have an object under
// "/cards". A name without one counts as no card.
std::string PublisherSide::CardOf(const std::string& location) const {
    const std::string card = Text("/locationMgr/locations/" + location + "/card");
    return Setting("/cards/" + card).is_object() ? card : "";
}

// Any location but the two with reports of their own counts as an interstitial. Null has no items,
// so a missing list gives false.
bool PublisherSide::HasInterstitials() const {
    for (const auto& entry : Setting("/locationMgr/locations").items()) {
        if (entry.key() != "sessionStart" && entry.key() != "moreApps" && !CardOf(entry.key()).empty()) return true;
    }
    return false;
}

// Asking again for the same getter returns the same object, so separate callers can each add
// methods to it. `mServices` keeps it alive, which keeps the returned reference valid.
JavaObject& PublisherSide::Service(const std::string& getter) {
    JavaRef& service = mServices[getter];
    if (!service) service = std::make_shared<JavaObject>(getter);
    mServiceManager->Define(getter, [service](const JavaArgs&) { return service; });
    return *service;
}

bool PublisherSide::CanShow(const std::string& card) const { return !mCard && Setting("/cards/" + card).is_object(); }

// `onClosed` must be callable, because `CardClosed` runs it without a test. On false it is dropped
// and never runs.
bool PublisherSide::ShowCard(const std::string& card, std::function<void()> onClosed) {
    if (!CanShow(card)) return false;
    Log::Info("Device: the card {} shows", card);
    mOnCardClosed = std::move(onClosed);
    mCard = OpenCard(Setting("/cards/" + card), [this] { CardClosed(); });
    Tell("OnPopupShown");
    return true;
}

// Closes the card from the game's side. `CardClosed` is called here directly, as it is by the
// card's own callback when the player closes it.
bool PublisherSide::CloseCard() {
    if (!mCard || !DeviceScreen::Get().Close(*mCard)) return false;
    CardClosed();
    return true;
}

void PublisherSide::CardClosed() {
    // The handle is cleared and the callback moved out before it runs, so the callback may itself
    // show the next card without having its new state overwritten.
    mCard = nullptr;
    Tell("OnPopupClosed");
    std::exchange(mOnCardClosed, {})();
}

void PublisherSide::Tell(const char* message, std::string text) {
    World::Current().Mail()->PostMessage("QZPluginsGameObject", message, std::move(text));
}

// Invalid UTF-8 in a value is replaced; the default handler would throw.
void PublisherSide::TellJson(const char* message, const Json& object) {
    Tell(message, object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace lark
