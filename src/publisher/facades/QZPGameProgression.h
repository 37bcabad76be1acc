// The player's level and missions, for the analytics and the popup manager. Shared.
#pragma once

#include "publisher/facades/QZPAnalytics.h"

namespace lark {

// Front for level and mission reports. The level lives in two places, currentLevel and the
// preferences, and UpdateCurrentLevel is what keeps them equal.
class QZPGameProgression {
public:
    using Text = QZPAnalytics::Text;
    using Map = QZPAnalytics::Map;

    static constexpr const char* PLAYER_PREFS_GAME_PROGRESSION_LEVEL = "qzpGameProgressionLevel";
    static constexpr const char* LEVEL_PARAMETER_KEY = "level";
    static constexpr const char* LEVEL_COMPLETE_EVENT_NAME = "levelComplete";

    void InternalInit();
    // Sets and saves the level without reporting it; LevelUp calls this and then reports.
    void UpdateCurrentLevel(int level);
    void LevelUp(Text skinName, Text levelUpName, int level, Map additionalParams);
    void MissionStarted(Text id, Text name, Text type, const QZPValue& missionStartedType, Map additionalParams);
    void MissionComplete(Map additionalParams);
    void MissionAbandoned(Map additionalParams);
    void MissionFailed(Map additionalParams);
    // Goes straight to the analytics, without the log line that the mission methods write first.
    void TutorialStep(bool isMandatory, int id, Text name, Text stepName, Map additionalParams) {
        Shared<QZPAnalytics>().TutorialStep(isMandatory, id, name, stepName, additionalParams);
    }
    void ReachedMainScreen(Map additionalParams) { Shared<QZPAnalytics>().ReachedMainScreen(additionalParams); }

    // Holds 0 until InternalInit reads the stored value. A direct write changes it without saving
    // it.
    int currentLevel = 0;

private:
    QZPUnit _impl{"QZPGameProgression", "getPopUpMgr"};
};

}  // namespace lark
