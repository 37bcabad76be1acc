// The small types and constants that every layer of the publisher bridge speaks in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/system/OrderedMap.h"

namespace lark {

using TextMap = OrderedMap<std::string, std::string>;
using Action = std::function<void()>;

// Calls a copy, so that the function may replace the one that is stored.
template <class Function, class... Args>
void CallIfSet(Function function, Args&&... args) {
    if (function) function(std::forward<Args>(args)...);
}

enum class AppLifeCycleResumeState { ALCRS_NONE, ALCRS_RESUME, ALCRS_NEW_SESSION, ALCRS_RESTART_APP };
enum class HSDKAudienceMode { NON_CHILDREN, CHILDREN, MIXED_NON_CHILDREN, MIXED_CHILDREN, MIXED_UNKNOWN };
// The privacy facade numbers the same names differently.
enum class ConsentType { PA, NPA, UA, NE, UNKNOWN };
enum class ConsentFormType { NONE, ANY, NO_PURCHASE };
enum class CDPReason { SERVER_CHANGE, ACCOUNT_CHANGE };

const char* NameOf(AppLifeCycleResumeState state);
const char* NameOf(ConsentFormType type);
// Whatever the case; NONE for any other text.
ConsentFormType ConsentFormTypeNamed(const std::string& name);

namespace AnalyticsTargets {
inline constexpr int64_t ANALYTICS_TARGET_FLURRY = 0;
inline constexpr int64_t ANALYTICS_TARGET_QZ_ANALYTICS = 1;
inline constexpr int64_t ANALYTICS_TARGET_DELTA_DNA = 2;
inline constexpr int64_t ANALYTICS_TARGET_FIREBASE = 4;
inline constexpr int64_t ANALYTICS_HSDK_INTERNAL_TARGETS = 1;
inline constexpr int64_t kGameProgress = ANALYTICS_TARGET_DELTA_DNA | ANALYTICS_TARGET_FIREBASE;
inline constexpr int64_t kAll = kGameProgress | ANALYTICS_TARGET_QZ_ANALYTICS;
}  // namespace AnalyticsTargets

namespace LocationMgrAttributes {
inline constexpr int64_t LOCATION_MGR_ATTR_NO_SOURCE = 0;
inline constexpr int64_t LOCATION_MGR_ATTR_SOURCE_EXIST = 1;
inline constexpr int64_t LOCATION_MGR_ATTR_PLAYING_MUSIC = 2;
}  // namespace LocationMgrAttributes

}  // namespace lark
