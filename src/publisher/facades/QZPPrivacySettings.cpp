/*
 * Carries consent and privacy between the game and the native side. Outgoing calls turn
 * enumerations into the names that Java uses, and Named turns incoming names back, with a fallback
 * for unknown text. The delegate's OnCreate binds the native messages to the shared facade, whose
 * events and stored closing action then reach the game. Consent numbers meant for the manager go
 * through Renumbered, since its numbering is different.
 */
#include "publisher/facades/QZPPrivacySettings.h"

#include "engine/system/Log.h"
#include "engine/system/Text.h"

namespace lark {
namespace {

// In the order of their enumerations.
constexpr std::string_view kConsents[] = {"ua", "npa", "pa", "ne", "unknown"};
// The position is the value, so a name moved or inserted here changes the mode that its text
// gives.
constexpr std::string_view kAudiences[] = {"non-children", "children", "mixed-non-children", "mixed-children", "mixed"};

// Finds the text in the table and casts its position to the enumeration: "NPA" is lowered to
// "npa", found at 1, and becomes ConsentType::NPA. The names must therefore be lower case, in the
// enumeration's order and without gaps.
template <class Enum, size_t N>
Enum Named(const std::string_view (&names)[N], const std::string& text, Enum otherwise) {
    const auto found = std::ranges::find(names, LowerCase(text));
    return found == std::end(names) ? otherwise : Enum(found - names);
}

// The two numberings differ by a swap, so one table leads both ways.
int Renumbered(unsigned consent) {
    constexpr int kOther[] = {2, 1, 0, 3, 4};
    // UA goes from 0 to 2 and PA from 2 to 0, while 1, 3 and 4 keep their numbers. A number above
    // 4, or a negative one that turned huge as unsigned, is cut to 4 and counts as unknown.
    return kOther[std::min(consent, 4u)];
}

}  // namespace

QZPPrivacySettings::ConsentType QZPPrivacySettings::StringToConsentType(const std::string& text) {
    return Named(kConsents, text, ConsentType::UNKNOWN);
}

HSDKAudienceMode QZPPrivacySettings::StringToAudienceMode(const std::string& text) {
    return Named(kAudiences, text, AudienceMode::NON_CHILDREN);
}

ConsentType QZPPrivacySettings::ToManager(ConsentType type) { return lark::ConsentType(Renumbered(unsigned(type))); }

QZPPrivacySettings::ConsentType QZPPrivacySettings::FromManager(lark::ConsentType type) {
    return ConsentType(Renumbered(unsigned(type)));
}

void QZPPrivacySettings::ShowPrivacySettings(Action onClosed) {
    // Replaces the action of an earlier call, so a call without an argument also drops the old
    // one. Set before the popup opens, so that its closing finds the action.
    _onPrivacySettingsClosedAction = std::move(onClosed);
    _impl.Call("showPrivacySettings");
}

void QZPPrivacySettings::CustomConsentSetConsent(ConsentType type) {
    // The type is used as an index, so it must be one of the five enumerators; UNKNOWN sends
    // "unknown".
    _impl.Call("setConsent", std::string(kConsents[int(type)]));
}

void QZPPrivacySettings::Register(const Tracked* subscriber, Action onConsentProcessDoneAction) {
    Log::Info("QZPPrivacySettings::Register");
    _onConsentProcessDoneEvent.Subscribe(subscriber, std::move(onConsentProcessDoneAction));
}

void QZPPrivacySettings::TriggerOnConsentModeReady() {
    Log::Info("TriggerOnConsentModeReady");
    // Raises the event from our own side, without a native message, and gives NONE as the form
    // type.
    OnRemoteConsentModeReadyEvent(ConsentFormType::NONE);
}

void QZPPrivacySettings::PrivacySettingsDelegate::OnCreate() {
    auto& facade = Shared<QZPPrivacySettings>();
    Answer("OnRemoteConsentModeReady", [&facade](const std::string& text) {
        Log::Info("QZPPrivacySettings::OnRemoteConsentModeReady jsonMessage: {}", text);
        const JsonMessage json(text);
        // Logged only: the event below is still raised, so subscribers waiting for consent mode
        // hear of it even when the text could not be read.
        if (!json) Log::Error("QZPPrivacySettings::OnRemoteConsentModeReady failed to serialize message.");
        if (!facade.OnRemoteConsentModeReadyEvent.HasSubscribers())
            Log::Info("QZPPrivacySettings::OnRemoteConsentModeReadyEvent fired but no one is registered to it.");
        facade.OnRemoteConsentModeReadyEvent(ConsentFormTypeNamed(json.Text("consentFormType")));
    });
    Answer("OnPrivacySettingsPopUpClosed", [&facade] {
        Log::Info("OnPrivacySettingsPopUpClosed {}", facade._onPrivacySettingsClosedAction ? "NOT null" : "null");
        // The action is kept after the call, so a second closing message would run it again until
        // ShowPrivacySettings replaces it.
        CallIfSet(facade._onPrivacySettingsClosedAction);
    });
    Relay(*this, "OnConsentProcessDone", "PrivacySettingsDelegate::OnConsentProcessDone",
          facade._onConsentProcessDoneEvent);
    Relay(*this, "OnConsentUpdate", "PrivacySettingsDelegate::OnConsentUpdate", facade._onConsentUpdateEvent);
    Answer("OnForgetMe", [&facade] {
        Log::Info("PrivacySettingsDelegate::OnForgetMe");
        if (!facade.OnForgetMeEvent.HasSubscribers())
            Log::Info("QZPPrivacySettings::OnForgetMe fired but no one is registered to it.");
        facade.OnForgetMeEvent();
    });
}

}  // namespace lark
