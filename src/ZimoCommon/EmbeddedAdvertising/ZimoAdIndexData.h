// The house ads' index: which of the studio's apps to promote. The controller that asked for it owns it.
#pragma once

#include <optional>
#include <vector>

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdHelper.h"

namespace lark {

struct ZimoAdIndexAppData {
    static constexpr const char *mBundleIdKey = "bundle_id", *mUrlSchemeKey = "url_scheme", *mIdKey = "id",
                                *mIconKey = "icon", *mPromotionUrlKey = "promotion_url",
                                *mPromotionUrlDeepKey = "promotion_url_deep", *mNameKey = "name",
                                *mDescriptionKey = "description", *mContentImageKey = "content_image";

    static std::optional<ZimoAdIndexAppData> PhaseData(const ZimoAdHelper::Json* pJo, const std::string& pPlatform,
                                                       const std::string& pLanguage);

    std::string BundleId, UrlScheme;
    int64_t Id = 0;
    std::string Icon, PromotionUrl, PromotionUrlDeep, Name, Description, ContentImage;
};

struct ZimoAdIndexData {
    static constexpr const char *mDataVersionKey = "version", *mUpdateTimeKey = "time", *mMainAppIdKey = "main_app_id",
                                *mLoopDelayKey = "loop_delay", *mAppDatasKey = "more_apps";

    // None for another version of the format.
    static std::optional<ZimoAdIndexData> PhaseData(const ZimoAdHelper::Json* pJo);

    std::string UpdateTime;
    int64_t MainAppId = 0;
    double LoopDelay = 0;  // seconds
    std::vector<ZimoAdIndexAppData> AppDatas;
};

}  // namespace lark
