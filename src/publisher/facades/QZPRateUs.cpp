/*
 * Decides whether the player may be asked to rate the game, opens the store or the in-app review,
 * and logs the outcome to the analytics. Button and Popup are the two entries, and both stop at
 * once if the rate-us service is not included. The button leads to the store or to a notice about
 * the missing connection; the prompt must also pass the popup manager. Both kinds of screen are
 * held by handles so that the back button can close them.
 */
#include "publisher/facades/QZPRateUs.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "publisher/facades/QZPAnalytics.h"
#include "publisher/facades/QZPEvents.h"
#include "publisher/support/QZPUtils.h"
#include "publisher/units/QZPPopupMgr.h"

namespace lark {

void QZPRateUs::Button() {
    if (!Shared<QZPCore>().Includes(&QZPIncludedServices::rateUs)) return;
    // Online, GoToRateFromButton logs its own event, so the event below stands for the offline
    // case alone.
    if (Shared<QZPCore>().IsConnectedToTheInternet()) return GoToRateFromButton();
    LogPopUpEvent(QZPEvents::RATE_US_BUTTON, false, true, "NA");
    InformNoInternet();
}

void QZPRateUs::Popup() {
    if (!Shared<QZPCore>().Includes(&QZPIncludedServices::rateUs)) return;
    Log::Info("QZPRateUs::Popup");
    if (ShouldSuggestRateUs()) SuggestRateUs();
}

// Not a plain query: when offline it also logs a popup event with show false, so asking twice logs
// twice. A refusal by the popup manager leaves a log line but no event.
bool QZPRateUs::ShouldSuggestRateUs() {
    if (!Shared<QZPCore>().IsConnectedToTheInternet()) {
        Log::Info("QZPRateUs::ShouldSuggestRateUs: not connected to the internet. will not show.");
        LogPopUpEvent(QZPEvents::RATE_US_POPUP, false, true, "NA");
        return false;
    }
    // Asked after the connection check, so an offline attempt never reaches the popup manager.
    if (Shared<QZPPopupMgr>().ShouldShow("RateUs")) return true;
    Log::Info("QZPRateUs::ShouldSuggestRateUs: PopupMgr return false. will not show.");
    return false;
}

void QZPRateUs::SuggestRateUs() {
    Log::Info("QZPRateUs::SuggestRateUs:");
    // Logged before the platform check, so the event goes out on other platforms too, where no
    // review follows.
    LogPopUpEvent(QZPEvents::RATE_US_POPUP, true, false, "NA");
    if (!Shared<Application>().IsAndroid()) return;
    const JavaRef services = Shared<QZPCore>().Impl().GetServiceManager();
    Log::Info("GoToRate:: {}", services ? "show inapp review" : "could not find service manager");
    CallChain(services, {"ShowInAppReview"});
}

void QZPRateUs::GoToRateFromButton() {
    Log::Info("QZPRateUs::GoToRateFromButton:");
    LogPopUpEvent(QZPEvents::RATE_US_BUTTON, true, false, "rate");
    GoToRate();
}

// Logs no analytics event, unlike the button's way to the store.
void QZPRateUs::GoToRateFromPopup() {
    Log::Info("QZPRateUs::GoToRateFromPopup:");
    GoToRate();
}

void QZPRateUs::GoToRate() {
    Log::Info("QZPRateUs::GoToRate:");
    // The launcher is a Java class, so elsewhere this ends here.
    if (!Shared<Application>().IsAndroid()) return;
    const JavaRef launcher = Shared<Java>().New("com.drovane.qzplugins.qzpcore.common.QZPAppLauncher");
    if (!launcher) return Log::Info("QZPRateUs:: Could not initiate appLauncher - class not found");
    launcher->Call("OpenAppImpl", "google", nullptr, nullptr, QZPUtils::CurrentActivity());
    Log::Info("QZPRateUs:: call appLauncher");
}

void QZPRateUs::InformNoInternet() {
    Log::Info("QZPRateUs::InformNoInternet:");
    // A notice that is still open makes the template null, so a second tap does not stack another
    // canvas on it.
    const TemplateRef notice = mNotice ? nullptr : Load<ObjectTemplate>("QZPRateUsNotConnectedCanvas");
    if (notice) mNotice = notice->Instantiate().Get<QZPRateUsNotConnectedCanvas>();
}

// Postponing leaves a log line and stores nothing.
void QZPRateUs::Later() { Log::Info("QZPRateUs::Later:"); }

void QZPRateUs::Closed() {
    Shared<QZPPopupMgr>().OnClosed("rateus");
    Log::Info("QZPRateUs::Closed");
}

// Closes one thing per press, the rating screen before the notice. With both open, the first press
// closes the screen, the second the notice, and the third returns false for someone else to
// handle.
bool QZPRateUs::HandleAndroidBackPressed() {
    if (mScreen) {
        Later();
        // The handle is emptied before Close runs, so that code reached from Close already finds
        // no open screen.
        std::exchange(mScreen, {})->Close();
        return true;
    }
    if (!mNotice) return false;
    std::exchange(mNotice, {})->Close();
    return true;
}

// Read from the configuration on the first call and kept, so a configuration that arrives later is
// not seen.
const std::string& QZPRateUs::IconFileExtenstion() {
    if (!_iconFileExtenstion) {
        const JsonMessage json(Shared<QZPCore>().Impl().GetConfigurationJson("rateUs").value_or(""));
        const RateUsConfiguration configuration{json.Text("iconUrl")};
        // Takes what follows the last dot: "a/icon.png" gives "png". Without a dot, rfind gives
        // npos, adding 1 wraps to 0, and the whole text is returned; an empty address gives an
        // empty extension.
        _iconFileExtenstion = configuration.iconUrl.substr(configuration.iconUrl.rfind('.') + 1);
    }
    return *_iconFileExtenstion;
}

// The show flag tells whether the player was led on to rating, and noInternet whether the
// connection stopped it.
void QZPRateUs::LogPopUpEvent(const std::string& eventName, bool show, bool noInternet, const std::string& response) {
    Log::Info("QZPRateUs::LogPopUpEvent:eventName={} response={}", eventName, response);
    Shared<QZPAnalytics>().LogEvent(AnalyticsTargets::kAll, eventName,
                                    {{"showrateus", show}, {"noInternet", noInternet}, {"response", response}}, false,
                                    true);
}

}  // namespace lark
