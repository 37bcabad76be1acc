// Carries analytics events to the native side, and remote values back. Shared. An additional parameter never
// replaces one of an event's own.
#pragma once

#include "publisher/core/QZPUnit.h"
#include "publisher/facades/IAnalytics.h"

namespace lark {

// The one entry point to analytics. It shapes events and keeps the callers' actions, while the
// platform's part lies behind Impl(). Since it is shared, its action slots and overrides are
// shared by all callers too.
class QZPAnalytics {
public:
    using Text = const std::string&;
    using Map = const QZPValue&;
    using TextAction = std::function<void(Text)>;
    using MapAction = std::function<void(Map)>;
    using DecisionAction = std::function<void(Text decisionPoint, Map parameters)>;

    // Receives the native side's messages and turns them into the facade's events and stored
    // actions.
    struct AnalyticsDelegate : Component {
        void OnCreate() override;
    };

    // Events

    void LogEvent(int64_t targets, Text eventName, Map eventParams, bool timed, bool qzpInternal = false) {
        // The event methods below log through here, with qzpInternal false unless they say
        // otherwise.
        Impl().LogEvent(targets, eventName, eventParams, timed, qzpInternal);
    }
    // The name alone says which event ends; LogEvent returns no handle.
    void EndLogEvent(Text eventName, Map eventParams) { Impl().EndLogEvent(eventName, eventParams); }
    void LogTransaction(Text transactionName, Map productsReceived, Map productsSpent, Map additionalParams);
    void LevelUp(Text skinName, Text levelUpName, int level, Map additionalParams);
    // The mission's fields travel with every event until its completion.
    void MissionStarted(Text id, Text name, Text type, const QZPValue& missionStartedType, Map additionalParams);
    // The caller picks the event's name. Whatever it is, the mission's extras are dropped
    // afterwards.
    void MissionComplete(Text eventName, Map additionalParams);
    void TutorialStep(bool isMandatory, int tutorialStepID, Text tutorialName, Text tutorialStepName,
                      Map additionalParams);
    // Static and without side effects, so the same parameters can be built without logging a step.
    static QZPValue TutorialStepParams(bool isMandatory, int id, Text name, Text stepName, Map additionalParams);
    void ReachedMainScreen(Map additionalParams);
    void AttDidShow(Map additionalParams);
    void ExcludeFromABTest(Text decisionPoint);
    void SetUserProperties(const TextMap& properties) { Impl().SetUserProperties(properties); }
    // The function is called anew for each transaction. It returns a negative number when there is
    // no score to report.
    void SetGetUserScoreDelegate(std::function<int()> function) { _getUserScoreDelegate = std::move(function); }

    // Remote values. Without a provider the answer is false, and the action hears nothing at the end of the frame.

    bool CallDecisionPoint(Text decisionPoint, Map parameters, DecisionAction onResponse, double timeoutInSecs);
    // The value comes through the action and never through the result. Overrides are not
    // consulted.
    bool GetRemoteValue(Text key, TextAction onResponse, double timeout);
    bool GetRemoteValueDictionary(const IAnalytics::Keys& keys, MapAction onResponse, double timeout);
    // Answers at once, overrides first, and needs no action.
    std::string GetStringValue(Text key);
    bool IsRemoteFetchComplete() { return Impl().IsRemoteFetchComplete(); }
    std::string GetInstanceIdFirebase() { return Impl().GetFirebaseInstanceId(); }
    // Takes the current config as the new set of overrides and returns a copy, so changing the
    // result does not change them.
    QZPValue OverrideCurrentConfig();
    void OverrideParameter(Text key, const QZPValue& value);
    // The callback may run before this returns, as it does with EditorImpl.
    void GetGeoCodeWhenReady(TextAction callback);
    JsonMessage GetAdditionalParams() { return JsonMessage(Impl().GetAdditionalParams()); }
    bool ShowImageMessage(Text decisionPoint);

    // For the providers

    void NotifyOnRemoteFetchCompletedEvent(bool fetchSucceeded);
    void TriggerOnDeltaDnaReady(bool isReady, Text userId);
    void OnDecisionPointResponse(Text decisionPoint, Map parameters);
    // The image message methods only raise the matching event and keep no state.
    void onImageMessageFetchCompleted(Text decisionPoint, bool succeeded, Text parameters) {
        OnDidFetchCompleteForImageMessage(decisionPoint, succeeded, parameters);
    }
    void onImageMessageDismissed(Text decisionPoint) { OnDismissImageMessage(decisionPoint); }
    void onImageMessageAction(Text type, Text value, Map parameters) { OnActionImageMessage(type, value, parameters); }

    Event<bool> OnDeltaDnaReadyEvent, OnRemoteValueProviderReadyEvent, OnRemoteFetchCompletedEvent;
    Event<Text, bool, Text> OnDidFetchCompleteForImageMessage;
    Event<Text> OnDismissImageMessage, OnRecievedFirebaseInstallationIdEvent;
    Event<Text, Map> OnDDNALogEvent;
    Event<Text, Text, Map> OnActionImageMessage;

private:
    // Nested so that they can reach the facade's private members: EditorImpl runs _getGeoCallback
    // itself.
    class AndroidImpl;
    class EditorImpl;

    // Goes through the same lazy choice on every call, so no method may use _impl directly.
    IAnalytics& Impl();

    // The actions stay stored after they have run, so a second answer runs the same action again.
    // Anything they capture must live as long.
    DecisionAction _onDecisionPointResponseAction;
    TextAction _onRequestValueResponseAction, _getGeoCallback;
    MapAction _onRequestValueDictionaryResponseAction;
    std::function<int()> _getUserScoreDelegate;
    // Null until the first override, which is how GetStringValue knows that there is nothing to
    // look up.
    std::shared_ptr<QZPValue> _overrideConfig;
    std::unique_ptr<IAnalytics> _impl;
};

}  // namespace lark
