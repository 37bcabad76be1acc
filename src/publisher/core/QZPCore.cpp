/*
 * Starts the plug-in core and owns the object that its delegates live on. Setup loads the record
 * of included services, adds the delegates to that object, and only then starts the platform
 * implementation and game progression. Messages for the core arrive at CoreDelegate, which passes
 * them to the events of the shared QZPCore. The same object also runs the routines that put work
 * off to the end of the frame.
 */
#include "publisher/core/QZPCore.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/Log.h"
#include "publisher/core/QZPAppFocusRelay.h"
#include "publisher/facades/QZPAnalytics.h"
#include "publisher/facades/QZPFirebaseEchoAgent.h"
#include "publisher/facades/QZPGameProgression.h"
#include "publisher/facades/QZPOnDemandsResources.h"
#include "publisher/facades/QZPPrivacySettings.h"
#include "publisher/facades/QZPSocial.h"
#include "publisher/units/QZPBanners.h"
#include "publisher/units/QZPCrossPromotion.h"
#include "publisher/units/QZPInterstitials.h"
#include "publisher/units/QZPNativeCampaign.h"
#include "publisher/units/QZPOpenAds.h"
#include "publisher/units/QZPPromotion.h"

namespace lark {
namespace {

// Gives each component type a plain function with one signature, so that the table below can hold
// them all.
template <class T>
void AddTo(SceneObject& object) {
    object.Add<T>();
}

struct DelegateType {
    const char* name;
    void (*add)(SceneObject&);  // none: this game ships without that plug-in
};

// Setup walks this in order, so the order of the rows is the order in which the components are
// added. A row with nullptr only produces a log line.
constexpr DelegateType CLASS_LIST[] = {
    {"QZPPrivacySettings+PrivacySettingsDelegate", AddTo<QZPPrivacySettings::PrivacySettingsDelegate>},
    {"QZPInterstitials+InterstitialsDelegate", AddTo<QZPInterstitials::InterstitialsDelegate>},
    {"QZPAnalytics+AnalyticsDelegate", AddTo<QZPAnalytics::AnalyticsDelegate>},
    {"QZPBanners+BannersDelegate", AddTo<QZPBanners::BannersDelegate>},
    {"QZPPromotion+PromotionDelegate", AddTo<QZPPromotion::PromotionDelegate>},
    {"QZPNativeCampaign+NativeCampaignDelegate", AddTo<QZPNativeCampaign::NativeCampaignDelegate>},
    {"QZPCrossPromotion+CrossPromotionDelegate", AddTo<QZPCrossPromotion::CrossPromotionDelegate>},
    {"QZPSocial+SocialDelegate", AddTo<QZPSocial::SocialDelegate>},
    {"QZPCrossDevicePersistency+CDPDelegate", nullptr},
    {"QZPOnDemandsResources+OnDemandResourcesDelegate", AddTo<QZPOnDemandsResources::OnDemandResourcesDelegate>},
    {"QZPDeltaDnaAgent+DeltaDnaAgentDelegate", nullptr},
    {"QZPOpenAds+OpenAdsDelegate", AddTo<QZPOpenAds::OpenAdsDelegate>},
    {"ATTDisclaimer+DisclaimerDelegate", nullptr},
    {"QZPFirebaseEchoAgent", AddTo<QZPFirebaseEchoAgent>},
};

// The action is taken by value because the routine outlives the call: its copy is kept with the
// suspended routine, where a reference could dangle.
Routine RunAtEndOfFrame(Action action) {
    co_await EndOfFrame();
    action();
}

}  // namespace

// No resource gives nullopt, which keeps a missing record apart from one that switches units off.
std::optional<QZPIncludedServices> QZPIncludedServices::Load() {
    const auto resource = TryLoad<TextAsset>("qzpIncludedServices");
    if (!resource) return std::nullopt;
    const JsonMessage record(resource->text);
    const auto has = [&](const char* unit) { return record.Bool(unit, true); };
    // The values fill the struct by position, so this order has to match the order of its fields.
    // Two swapped names would still compile.
    return QZPIncludedServices{has("appsFlyer"), has("analytics"), has("banners"),         has("interstitials"),
                               has("rvs"),       has("crashTool"), has("privacySettings"), has("rateUs"),
                               has("openAds"),   has("rvInter"),   has("promotion"),       has("facebook")};
}

void QZPCore::Setup() {
    // The flag is set before any work is done, so a call made from within Setup also stops here.
    if (std::exchange(_initialized, true))
        return Log::Warning("QZPCore::Setup:: was called already in this lifecycle.");
    Log::Info("QZPCore::Setup");
    _includedServices = QZPIncludedServices::Load();
    for (const auto& [name, add] : CLASS_LIST) {
        if (add) {
            add(GetPluginsObject());
            Log::Info("QZPCore::Setup: Added Drovane.QZPlugins.{} to {}", name, kPluginsObject);
        } else {
            Log::Info("QZPCore::Setup: Couldn't find Drovane.QZPlugins.{}", name);
        }
    }
    GetPluginsObject().Add<CoreDelegate>();
    // Runs after all delegates are in place, because the implementation may raise events at once,
    // as EditorImpl does with consent.
    Impl().Setup();
    Log::Warning("QZPCore::InitDeltaDnaAgent: QZPDeltaDnaAgent not found");
    Log::Info("QZPCore::InitGameProgression:");
    Shared<QZPGameProgression>().InternalInit();
}

SceneObject& QZPCore::GetPluginsObject() {
    // Made on first demand, so it can be used before Setup. The relay is added with it and keeps
    // it alive from one level to the next.
    if (!mPluginsObject) mPluginsObject = CreateObject(kPluginsObject).Add<QZPAppFocusRelay>().Object();
    return *mPluginsObject;
}

void QZPCore::AtEndOfFrame(Action action) {
    // The relay serves as the component that runs the routine, since it is present from the moment
    // the object is made.
    GetPluginsObject().Get<QZPAppFocusRelay>()->Start(RunAtEndOfFrame(std::move(action)));
}

void QZPCore::clearGeoServiceAlwaysReturnLocation() { Log::Error("Feature unavailible unless in iOS"); }

// Ties incoming messages, by name, to the core's events. Listeners subscribe to the core and need
// not know this component.
void QZPCore::CoreDelegate::OnCreate() {
    QZPCore& core = Shared<QZPCore>();
    Relay(*this, "OnNewQZPSession", "CoreDelegate:: OnNewQZPSession", core.OnNewQZPSessionEvent);
    Relay(*this, "OnPopupShown", "CoreDelegate::onPopupShown:", core.OnPopupShownEvent);
    Relay(*this, "OnPopupClosed", "CoreDelegate::OnPopupClosed:", core.OnPopupClosedEvent);
    // The message is parsed first and reaches listeners as a map. The lambda refers to the shared
    // core itself, so it stays usable after this method returns.
    AnswerJson(*this, "OnRemoteConfigUpdate", "CoreDelegate::OnRemoteConfigUpdate:message=",
               [&core](const JsonMessage& config) { core.OnRemoteConfigUpdateEvent(config.Map()); });
}

}  // namespace lark
