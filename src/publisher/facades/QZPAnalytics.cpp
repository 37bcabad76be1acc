/*
 * Builds the parameters of the standard events and sends them through LogEvent to the chosen
 * implementation. Remote requests work the other way round: the facade stores the caller's action,
 * asks the implementation, and AnalyticsDelegate runs the action when the native message arrives.
 * Each kind of request has a single slot for its action, so a new request replaces the action of
 * the one before. Config overrides live in the facade and are consulted only by GetStringValue.
 */
#include "publisher/facades/QZPAnalytics.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/system/Log.h"
#include "publisher/facades/QZPEvents.h"

namespace lark {
namespace {

using namespace AnalyticsTargets;

// Both maps' entries; the first map's stand.
QZPValue Joined(const QZPValue& first, const QZPValue& second) {
    // Starting from an object means that the result is one even when neither map has entries.
    QZPValue all = QZPValue::object();
    for (const QZPValue* map : {&first, &second}) {
        // Callers may pass null for "no parameters"; anything that is not an object is skipped.
        if (!map->is_object()) continue;
        // emplace leaves an existing key alone: {"a":1} joined with {"a":2,"b":3} gives
        // {"a":1,"b":3}. The order of the two maps therefore decides who wins.
        for (const auto& entry : map->items()) all.emplace(entry.key(), QZPValue(entry.value()));
    }
    return all;
}

// Turns null into {}, so that a payload carries an empty map and not a null.
QZPValue MapOrEmpty(const QZPValue& map) { return Joined(map, nullptr); }

QZPValue MissionParams(const QZPValue& additionalParams) {
    QZPValue parameters = MapOrEmpty(additionalParams);
    // Set after the copy, so it also replaces an isTutorial that the caller passed in.
    parameters["isTutorial"] = false;
    return parameters;
}

// Defers the answer to the end of the frame, so the caller has its false result in hand before the
// action runs. The key and the action are moved into the closure because the caller's own are gone
// by then.
void AnswerWithNothing(const char* operation, std::string key, Action answer) {
    Log::Info("{}:: remoteconfig doesn't exist", operation);
    Shared<QZPCore>().AtEndOfFrame([key = std::move(key), answer = std::move(answer)] {
        Log::Warning(
            "QZPAnalytics::CallGetValueResponseAction: failed to reach FireBase for value, calling action for {}", key);
        answer();
    });
}

}  // namespace

void QZPAnalytics::LogTransaction(Text transactionName, Map productsReceived, Map productsSpent, Map additionalParams) {
    Log::Info("QZPLog::QZPAnalytics::LogTransaction: transactionName={}", transactionName);
    QZPValue own = {{"transactionName", transactionName},
                    {"transactionType", "PURCHASE"},
                    {"productsReceived", MapOrEmpty(productsReceived)},
                    {"productsSpent", MapOrEmpty(productsSpent)}};
    // Without a delegate the score counts as -1 and is left out, as is any negative one. A score
    // of 0 is reported.
    if (const int score = _getUserScoreDelegate ? _getUserScoreDelegate() : -1; score >= 0) own["userScore"] = score;
    LogEvent(ANALYTICS_TARGET_DELTA_DNA, QZPEvents::TRANSACTION, Joined(own, additionalParams), false, true);
}

void QZPAnalytics::LevelUp(Text skinName, Text levelUpName, int level, Map additionalParams) {
    // The level goes in as an extra, ahead of the event, and is not among the event's own
    // parameters. Unlike the mission's extras, it is not taken out again.
    Impl().AddExtras({{"userLevel", level}});
    LogEvent(kGameProgress, QZPEvents::LEVEL_UP,
             Joined({{"levelUpName", levelUpName}, {"skinName", skinName}}, additionalParams), false);
}

void QZPAnalytics::MissionStarted(Text id, Text name, Text type, const QZPValue& missionStartedType,
                                  Map additionalParams) {
    // The extras go in before the event, so that MISSION_STARTED itself already travels with them.
    Impl().AddExtras(
        {{"missionID", id}, {"missionName", name}, {"missionType", type}, {"missionStartedType", missionStartedType}});
    LogEvent(kGameProgress, QZPEvents::MISSION_STARTED, MissionParams(additionalParams), false);
}

void QZPAnalytics::MissionComplete(Text eventName, Map additionalParams) {
    // Logged before the extras are removed, or the closing event would go out without its mission.
    LogEvent(kGameProgress, eventName, MissionParams(additionalParams), false);
    // These must stay the same four keys that MissionStarted adds; one left out here would cling
    // to later events.
    Impl().RemoveExtras({"missionID", "missionName", "missionType", "missionStartedType"});
}

QZPValue QZPAnalytics::TutorialStepParams(bool isMandatory, int id, Text name, Text stepName, Map additionalParams) {
    return Joined({{"stepType", isMandatory ? "mandatory" : "optional"},
                   {"tutorialStepID", id},
                   {"tutorialName", name},
                   {"tutorialStepName", stepName}},
                  additionalParams);
}

void QZPAnalytics::TutorialStep(bool isMandatory, int tutorialStepID, Text tutorialName, Text tutorialStepName,
                                Map additionalParams) {
    LogEvent(kGameProgress, QZPEvents::TUTORIAL_STEP,
             TutorialStepParams(isMandatory, tutorialStepID, tutorialName, tutorialStepName, additionalParams), false);
}

void QZPAnalytics::ReachedMainScreen(Map additionalParams) {
    LogEvent(kGameProgress, QZPEvents::MAIN_SCREEN, additionalParams, false);
}

void QZPAnalytics::AttDidShow(Map additionalParams) {
    LogEvent(kGameProgress, QZPEvents::ATT_DID_SHOW, additionalParams, false);
}

void QZPAnalytics::ExcludeFromABTest(Text decisionPoint) {
    LogEvent(kAll, QZPEvents::EXCLUDE_FROM_AB_TEST, {{"decisionPoint", decisionPoint}}, false, true);
}

bool QZPAnalytics::CallDecisionPoint(Text decisionPoint, Map, DecisionAction onResponse, double) {
    Log::Info("QZPLog::QZPAnalytics::CallDecisionPoint:decisionPoint={}", decisionPoint);
    // The action is looked up when the frame ends, not captured, so the one stored last is the one
    // that runs. The name of the decision point is copied into the closure.
    _onDecisionPointResponseAction = std::move(onResponse);
    Log::Warning("QZPAnalytics::CallDecisionPoint: could not find class QZPDeltaDnaAgent");
    Shared<QZPCore>().AtEndOfFrame([this, decisionPoint] {
        Log::Warning(
            "QZPAnalytics::CallDecisionPointResponseAction: failed to reach DDNA for decision point, calling action "
            "for {}",
            decisionPoint);
        // The null value tells the action that no parameters came.
        CallIfSet(_onDecisionPointResponseAction, decisionPoint, QZPValue());
    });
    return false;
}

bool QZPAnalytics::GetRemoteValue(Text key, TextAction onResponse, double timeout) {
    if (!Shared<QZPCore>().IsRemoteConfigExistAndEnabled()) {
        // The action travels inside the closure and is not stored, so an earlier request that
        // still waits for its answer keeps its own action.
        AnswerWithNothing("GetRemoteValue", key, [onResponse] { CallIfSet(onResponse, ""); });
        return false;
    }
    // Stored before the request is made, so that the action is in place whenever the answer comes.
    _onRequestValueResponseAction = std::move(onResponse);
    return Impl().GetRemoteValue(key, timeout);
}

bool QZPAnalytics::GetRemoteValueDictionary(const IAnalytics::Keys& keys, MapAction onResponse, double timeout) {
    if (!Shared<QZPCore>().IsRemoteConfigExistAndEnabled()) {
        // The keys are joined only to name the request in the log.
        AnswerWithNothing("GetRemoteValueDictionary", fmt::to_string(fmt::join(keys, ";")),
                          [onResponse] { CallIfSet(onResponse, QZPValue()); });
        return false;
    }
    _onRequestValueDictionaryResponseAction = std::move(onResponse);
    return Impl().GetRemoteDictionary(keys, timeout);
}

std::string QZPAnalytics::GetStringValue(Text key) {
    // An override wins, but only for the keys it holds; every other key is still asked of the
    // implementation.
    if (!_overrideConfig || !_overrideConfig->contains(key)) return Impl().GetRemoteStringSync(key);
    const QZPValue& value = _overrideConfig->at(key);
    // A text is returned bare, without JSON quotes, and any other type as JSON: true becomes
    // "true".
    return value.is_string() ? value.get<std::string>() : QZPJson::Serialize(value);
}

QZPValue QZPAnalytics::OverrideCurrentConfig() {
    // Replaces the whole override, so values set earlier through OverrideParameter are lost. A
    // config that is not an object leaves an empty map, and lookups then fall through to the
    // implementation.
    _overrideConfig = std::make_shared<QZPValue>(MapOrEmpty(JsonMessage(Impl().GetCurrentConfig()).Map()));
    return *_overrideConfig;
}

void QZPAnalytics::OverrideParameter(Text key, const QZPValue& value) {
    // The new value is null, which becomes an object at the first assignment by key. No config is
    // loaded here, so only this key is overridden.
    if (!_overrideConfig) _overrideConfig = std::make_shared<QZPValue>();
    (*_overrideConfig)[key] = value;
}

void QZPAnalytics::GetGeoCodeWhenReady(TextAction callback) {
    // Must come before GetGeo, since EditorImpl runs the callback within that call.
    _getGeoCallback = std::move(callback);
    Impl().GetGeo();
}

bool QZPAnalytics::ShowImageMessage(Text decisionPoint) {
    Log::Info("QZPLog::QZPAnalytics::ShowImageMessage:decisionPoint={}", decisionPoint);
    return false;
}

void QZPAnalytics::NotifyOnRemoteFetchCompletedEvent(bool fetchSucceeded) {
    Log::Info("QZPAnalytics::NotifyOnRemoteFetchCompletedEvent:fetchSucceeded={}", fetchSucceeded);
    OnRemoteFetchCompletedEvent(fetchSucceeded);
}

void QZPAnalytics::TriggerOnDeltaDnaReady(bool isReady, Text userId) {
    Log::Info("QZPAnalytics::TriggerOnDeltaDnaReady");
    // The implementation is told before the listeners, so whatever they do in response comes after
    // it.
    Impl().DdnaIsReady(isReady, userId);
    OnDeltaDnaReadyEvent(isReady);
}

void QZPAnalytics::OnDecisionPointResponse(Text decisionPoint, Map parameters) {
    Log::Info("QZPAnalytics::OnDecisionPointResponse: decisionPoint={}", decisionPoint);
    CallIfSet(_onDecisionPointResponseAction, decisionPoint, parameters);
}

// Registers one handler for each native message. The handlers refer to the shared facade and not
// to this component. Those registered with AnswerJson are skipped for a text that is not a JSON
// object.
void QZPAnalytics::AnalyticsDelegate::OnCreate() {
    using Json = const JsonMessage&;
    constexpr const char* kResponse = "QZPAnalytics::AnalyticsDelegate::OnRequestValueResponse: ";
    auto& facade = Shared<QZPAnalytics>();
    AnswerJson(*this, "onRemoteFetchCompleted", "QZPAnalytics::AnalyticsDelegate::onRemoteFetchCompleted: ",
               [&facade](Json json) { facade.NotifyOnRemoteFetchCompletedEvent(json.Bool("fetchSucceeded")); });
    AnswerJson(*this, "onRemoteValueProviderReady", "QZPAnalytics::AnalyticsDelegate::onEngagementProviderReady: ",
               [&facade](Json json) { facade.OnRemoteValueProviderReadyEvent(json.Bool("ready")); });
    // Uses the plain Answer, because a remote value can be any text and AnswerJson would drop one
    // that is not a JSON object.
    Answer("onRequestValueComplete", [&facade](Text text) {
        // The plus makes a temporary copy of the pointer, which lets the lambda use the local
        // constant without capturing it.
        Log::Info("{}{}", +kResponse, text);
        CallIfSet(facade._onRequestValueResponseAction, text);
    });
    AnswerJson(*this, "onRequestValueDictionaryComplete", kResponse,
               [&facade](Json json) { CallIfSet(facade._onRequestValueDictionaryResponseAction, json.Map()); });
    AnswerJson(*this, "OnDDNALogEventCalled",
               "QZPAnalytics::AnalyticsDelegate::OnDDNALogEventCalled: ", [&facade](Json json) {
                   // The event is passed on only with both a name and an object of parameters;
                   // otherwise listeners hear nothing.
                   if (json.FindText("eventName") && json.Member("eventParams").is_object())
                       facade.OnDDNALogEvent(json.Text("eventName"), json.Member("eventParams"));
               });
    // Without a prefix the received text is not logged.
    AnswerJson(*this, "OnGotGeoCode", nullptr,
               [&facade](Json json) { CallIfSet(facade._getGeoCallback, json.Text("geo")); });
    AnswerJson(*this, "OnReceivedInstallationId", "AnalyticsDelegate::OnReceivedInstallationId: ",
               [&facade](Json json) { facade.OnRecievedFirebaseInstallationIdEvent(json.Text("installationId")); });
}

}  // namespace lark
