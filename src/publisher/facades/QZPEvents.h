// The names of the analytics events that the plug-in layer knows.
#pragma once

namespace lark::QZPEvents {

// Callers pass these values on as text, so changing a string renames the event while the code
// still compiles.
inline constexpr const char* TRANSACTION = "transaction";
inline constexpr const char* SUBSCRIPTION_STARTED = "subscriptionStarted";
inline constexpr const char* TUTORIAL_STEP = "tutorialStep";
inline constexpr const char* MAIN_SCREEN = "mainScreen";
inline constexpr const char* EXCLUDE_FROM_AB_TEST = "excludeFromABTest";
inline constexpr const char* LEVEL_UP = "levelUp";
inline constexpr const char* MISSION_STARTED = "missionStarted";
// The three mission endings share one method: QZPGameProgression hands this name,
// MISSION_ABANDONED or MISSION_FAILED to QZPAnalytics::MissionComplete, and the name tells them
// apart there.
inline constexpr const char* MISSION_COMPLETED = "missionCompleted";
inline constexpr const char* MISSION_ABANDONED = "missionAbandoned";
inline constexpr const char* MISSION_FAILED = "missionFailed";
inline constexpr const char* BLENDED_OBJECT_ON_SCREEN = "blendedObjectOnScreen";
inline constexpr const char* BLENDED_OBJECT_OFF_SCREEN = "blendedObjectOffScreen";
inline constexpr const char* AD_SHOW = "adShow";
// QZPRateUs logs this for its button and RATE_US_POPUP for its prompt, both with the same three
// parameters.
inline constexpr const char* RATE_US_BUTTON = "rateUsButton";
inline constexpr const char* RATE_US_POPUP = "rateUsPopup";
inline constexpr const char* ATT_DID_SHOW = "aTTDidShow";

}  // namespace lark::QZPEvents
