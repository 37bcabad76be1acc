// Forwards the game's analytics to the facades, and their answers to the hub. The manager owns it.
#pragma once

#include "publisher/facades/QZPGameProgression.h"
#include "publisher/services/IHsdkServices.h"

namespace lark {

// Calls whose arguments already fit a facade are forwarded inline; those that need converting or
// regrouping first are defined in the source file.
class HsdkAnalyticsService : public IHsdkAnalytics {
public:
    bool Setup() override;

    // The caller chooses the targets here. The overload that takes a text map has no such
    // parameter and fixes its target itself.
    void LogEvent(int64_t targets, Text eventName, Map eventParams, bool timed, bool hsdkEvent) override {
        mFacade.LogEvent(targets, eventName, eventParams, timed, hsdkEvent);
    }
    void EndLogEvent(Text eventName, Map eventParams) override { mFacade.EndLogEvent(eventName, eventParams); }
    void LogEvent(Text eventName, const TextMap* eventParams, bool timed) override;
    void EndLogEvent(Text eventName, const TextMap* eventParams) override;
    // Sends to a single target and never as a timed event, so it needs no matching EndLogEvent.
    // TutorialStep and ReachedMainScreen go through it, and a change of target here moves them
    // too.
    void LogComplexEvent(Text eventName, Map eventParams) override {
        mFacade.LogEvent(AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, eventName, eventParams, false);
    }
    void LogTransaction(Text name, Map received, Map spent, Map others) override {
        mFacade.LogTransaction(name, received, spent, others);
    }

    QZPValue generateProductsReceived(const QZPValue& items, Map real, const QZPValue& virtuals) override;
    QZPValue generateProductsSpent(const QZPValue& items, Map real, const QZPValue& virtuals) override;
    QZPValue generateItem(int amount, Text name, Text type) override;
    QZPValue generateVirtualCurrency(int amount, Text name, Text type) override;
    QZPValue generateRealCurrency(Text amount, Text type) override;

    void TutorialStep(bool isMandatory, int id, Text name, Text stepName, Map additionalParams) override;
    void ReachedMainScreen(Map additionalParams) override;
    // Level and mission calls go to the progression facade instead of mFacade.
    void LevelUp(Text skinName, Text levelUpName, int level, Map additionalParams) override {
        Shared<QZPGameProgression>().LevelUp(skinName, levelUpName, level, additionalParams);
    }
    void MissionStarted(int id, Text name, Text type, Map additionalParams) override;
    void MissionComplete(Map additionalParams) override {
        Shared<QZPGameProgression>().MissionComplete(additionalParams);
    }
    bool RequestEngagement(Text decisionPoint, Map parameters) override;

private:
    // Subscribed in Setup; before that no readiness event reaches the hub.
    void QZPAnalytics_OnDeltaDnaReadyEvent(bool ready);

    // Bound when the service is constructed, so the shared facade must outlive it.
    QZPAnalytics& mFacade = Shared<QZPAnalytics>();
};

}  // namespace lark
