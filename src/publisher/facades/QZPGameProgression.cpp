/*
 * Keeps the player's level in memory and in the preferences, and passes progress on to
 * QZPAnalytics. InternalInit has to run before currentLevel is read, or the field still holds 0
 * and not the stored level. LevelUp also tells the native popup manager, while the mission methods
 * leave the level alone.
 */
#include "publisher/facades/QZPGameProgression.h"

#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "publisher/facades/QZPEvents.h"

namespace lark {
namespace {

// Logs the operation before returning the analytics, so the trace is written even if the call that
// follows fails.
QZPAnalytics& AnalyticsFor(const char* operation) {
    Log::Info("QZPLog::QZPGameProgression::DDNAEvents:{} used from GameProgression plugin", operation);
    return Shared<QZPAnalytics>();
}

}  // namespace

void QZPGameProgression::InternalInit() {
    currentLevel = Shared<Preferences>().GetInt(PLAYER_PREFS_GAME_PROGRESSION_LEVEL);
}

void QZPGameProgression::UpdateCurrentLevel(int level) {
    currentLevel = level;
    Shared<Preferences>().SetInt(PLAYER_PREFS_GAME_PROGRESSION_LEVEL, level);
}

void QZPGameProgression::LevelUp(Text skinName, Text levelUpName, int level, Map additionalParams) {
    // Stored first, so that whatever the analytics call sets off already reads the new level.
    UpdateCurrentLevel(level);
    AnalyticsFor("LevelUp").LevelUp(skinName, levelUpName, level, additionalParams);
    _impl.Call("setLevel", level);
}

void QZPGameProgression::MissionStarted(Text id, Text name, Text type, const QZPValue& missionStartedType,
                                        Map additionalParams) {
    AnalyticsFor("MissionStarted").MissionStarted(id, name, type, missionStartedType, additionalParams);
}

void QZPGameProgression::MissionComplete(Map additionalParams) {
    QZPAnalytics& analytics = AnalyticsFor("MissionComplete");
    Log::Info("AppsFlyerLevelComplete called:: ddna, {}", QZPJson::Serialize(additionalParams));
    analytics.MissionComplete(QZPEvents::MISSION_COMPLETED, additionalParams);
}

void QZPGameProgression::MissionAbandoned(Map additionalParams) {
    // Takes the same path as a completed mission; the event name alone marks this one as
    // abandoned.
    AnalyticsFor("MissionAbandoned").MissionComplete(QZPEvents::MISSION_ABANDONED, additionalParams);
}

void QZPGameProgression::MissionFailed(Map additionalParams) {
    AnalyticsFor("MissionFailed").MissionComplete(QZPEvents::MISSION_FAILED, additionalParams);
}

}  // namespace lark
