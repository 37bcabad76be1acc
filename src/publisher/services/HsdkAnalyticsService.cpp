/*
 * Translates the game's analytics calls into calls on the analytics and progression facades. Text
 * maps become JSON objects on the way, and tutorial and main-screen calls become named events sent
 * through LogComplexEvent. Answers take the opposite path: Setup subscribes to the readiness
 * event, RequestEngagement hands over a callback, and both end as messages to the hub.
 */
#include "publisher/services/HsdkAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "publisher/facades/QZPAnalyticsHelper.h"
#include "publisher/facades/QZPEvents.h"
#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {
namespace {

constexpr double kEngagementTimeoutSeconds = 4;

// A null pointer becomes JSON null, while an empty map becomes an empty object. Values stay text:
// a "3" is not turned into a number.
QZPValue ObjectMapOf(const TextMap* texts) {
    if (!texts) return nullptr;
    QZPValue map = QZPValue::object();
    for (const auto& [key, value] : *texts) map[key] = value;
    return map;
}

void RelayEngagement(const std::string& decisionPoint, const QZPValue& parameters) {
    // Doubled braces are fmt's escape for literal ones. The parameters arrive as JSON and go in
    // unquoted; only the decision point needs quoting. Parameters {"coins":5} at "shop" give
    // {"parameters":{"coins":5},"decisionPoint":"shop"}.
    HsdkEventSystem::Tell("OnRequestEngagementComplete",
                          fmt::format(R"({{"parameters":{},"decisionPoint":{}}})", QZPJson::SerializeMap(parameters),
                                      QZPJson::Quote(decisionPoint)));
}

}  // namespace

bool HsdkAnalyticsService::Setup() {
    mFacade.OnDeltaDnaReadyEvent.Subscribe(this, &HsdkAnalyticsService::QZPAnalytics_OnDeltaDnaReadyEvent);
    return true;
}

void HsdkAnalyticsService::QZPAnalytics_OnDeltaDnaReadyEvent(bool) { HsdkEventSystem::Tell("OnConfigurationLoaded"); }

void HsdkAnalyticsService::LogEvent(Text eventName, const TextMap* eventParams, bool timed) {
    mFacade.LogEvent(AnalyticsTargets::ANALYTICS_TARGET_QZ_ANALYTICS, eventName, ObjectMapOf(eventParams), timed);
}

void HsdkAnalyticsService::EndLogEvent(Text eventName, const TextMap* eventParams) {
    mFacade.EndLogEvent(eventName, ObjectMapOf(eventParams));
}

QZPValue HsdkAnalyticsService::generateProductsReceived(const QZPValue& items, Map real, const QZPValue& virtuals) {
    return QZPAnalyticsHelper::GenerateProductsReceived(items, real, virtuals);
}

QZPValue HsdkAnalyticsService::generateProductsSpent(const QZPValue& items, Map real, const QZPValue& virtuals) {
    return QZPAnalyticsHelper::GenerateProductsSpent(items, real, virtuals);
}

QZPValue HsdkAnalyticsService::generateItem(int amount, Text name, Text type) {
    return QZPAnalyticsHelper::GenerateItem(amount, name, type);
}

QZPValue HsdkAnalyticsService::generateVirtualCurrency(int amount, Text name, Text type) {
    return QZPAnalyticsHelper::GenerateVirtualCurrency(amount, name, type);
}

QZPValue HsdkAnalyticsService::generateRealCurrency(Text amount, Text type) {
    return QZPAnalyticsHelper::GenerateRealCurrency(amount, type);
}

void HsdkAnalyticsService::TutorialStep(bool isMandatory, int id, Text name, Text stepName, Map additionalParams) {
    LogComplexEvent(QZPEvents::TUTORIAL_STEP,
                    QZPAnalytics::TutorialStepParams(isMandatory, id, name, stepName, additionalParams));
}

void HsdkAnalyticsService::ReachedMainScreen(Map additionalParams) {
    LogComplexEvent(QZPEvents::MAIN_SCREEN, additionalParams);
}

void HsdkAnalyticsService::MissionStarted(int id, Text name, Text type, Map additionalParams) {
    constexpr const char* kKey = "missionStartedType";
    // Works on a copy, so the erase below leaves the caller's map alone. The type is lifted out so
    // that it is not passed twice: {"missionStartedType":"daily","world":2} gives "daily" and
    // {"world":2}. Without the key the type is "NA"; a value that is not text becomes null.
    QZPValue startedType = "NA", others = additionalParams;
    if (others.contains(kKey)) {
        startedType = others[kKey].is_string() ? others[kKey] : QZPValue();
        others.erase(kKey);
    }
    Shared<QZPGameProgression>().MissionStarted(std::to_string(id), name, type, startedType, others);
}

bool HsdkAnalyticsService::RequestEngagement(Text decisionPoint, Map parameters) {
    // The callback is a free function, so a late answer does not depend on this object.
    return mFacade.CallDecisionPoint(decisionPoint, parameters, RelayEngagement, kEngagementTimeoutSeconds);
}

}  // namespace lark
