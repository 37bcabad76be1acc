// The player's consent and age, which the native side keeps. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"

namespace lark {

// Front for the native privacy service. Queries such as GetAudienceMode ask Java at the time of
// the call and keep no copy, while news from the native side comes through the delegate and the
// events.
class QZPPrivacySettings {
public:
    // The order is tied to kConsents and to the table in Renumbered; change all three together.
    enum class ConsentType { UA, NPA, PA, NE, UNKNOWN };
    using AudienceMode = HSDKAudienceMode;

    struct PrivacySettingsDelegate : Component {
        void OnCreate() override;
    };

    // Both disregard case.
    static ConsentType StringToConsentType(const std::string& text);
    // Text that is not in the table gives NON_CHILDREN.
    static AudienceMode StringToAudienceMode(const std::string& text);
    // The same consent as the manager numbers it, and back.
    static lark::ConsentType ToManager(ConsentType type);
    // Uses the same table as ToManager, so going there and back gives the same consent.
    static ConsentType FromManager(lark::ConsentType type);

    void ShowPrivacySettings(Action onClosed = {});
    void ForgetUser() { _impl.Call("forgetUser"); }
    void SetAge(int age) { _impl.Call("setAge", age); }
    // Java hears the type's name.
    void CustomConsentSetConsent(ConsentType type);
    // An answer that matches no name becomes UNKNOWN.
    ConsentType CustomConsentGetConsent() { return StringToConsentType(_impl.Call("getConsentStr").String()); }
    bool ShouldShowAgeGate() { return _impl.Call("shouldShowAgeGate").Bool(); }
    bool IsCcpaJurisdiction() { return _impl.Call("isCcpaJurisdiction").Bool(); }
    AudienceMode GetAudienceMode() { return StringToAudienceMode(_impl.Call("getAudienceModeStr").String()); }

    void Register(const Tracked* subscriber, Action onConsentProcessDoneAction);
    void TriggerOnConsentModeReady();

    Event<ConsentFormType> OnRemoteConsentModeReadyEvent;
    // Unlike the consent-done event, which is private and joined through Register, these are open
    // to subscribers directly.
    Event<> OnForgetMeEvent, _onConsentUpdateEvent;

private:
    Event<> _onConsentProcessDoneEvent;
    // One slot, not a list: the latest ShowPrivacySettings call owns it.
    Action _onPrivacySettingsClosedAction;
    QZPUnit _impl{"QZPPrivacySettings", "getPrivacySettings", &QZPIncludedServices::privacySettings};
};

}  // namespace lark
