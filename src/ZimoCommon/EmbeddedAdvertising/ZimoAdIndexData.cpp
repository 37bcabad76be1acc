/*
 * Turns the parsed JSON of the house ads' index into plain structs that hold copies, so the
 * document need not outlive them. The index's PhaseData checks the format version first, then
 * works out the platform and language keys once and passes them to the PhaseData of each app.
 */
#include "ZimoCommon/EmbeddedAdvertising/ZimoAdIndexData.h"

#include <nlohmann/json.hpp>

#include "engine/system/Log.h"

namespace lark {
namespace {

using namespace ZimoAdHelper;

// A double beyond the range of int64_t has no defined conversion, so 1e300 becomes 9e18. Fractions
// are cut off: 12.7 gives 12.
int64_t WholePart(double number) { return int64_t(std::clamp(number, -9e18, 9e18)); }

}  // namespace

std::optional<ZimoAdIndexAppData> ZimoAdIndexAppData::PhaseData(const Json* pJo, const std::string& pPlatform,
                                                                const std::string& pLanguage) {
    if (!pJo) {
        Log::Warning("ZimoAdIndexAppData->PhaseData: json object is NULL !");
        return std::nullopt;
    }
    const std::string suffix = "_" + pPlatform;
    // With the platform ios, icon_ios is preferred to icon.
    const auto text = [&](const char* key) { return PhaseStringFromJSONObject(*pJo, key, key + suffix); };
    // These fields are objects keyed by language, with en used when the wanted language is
    // missing. A plain string in their place gives an empty text.
    const auto translated = [&](const char* key) {
        const Json* texts = PhaseObjectFromJSONObject(*pJo, key);
        return texts ? PhaseStringFromJSONObject(*texts, DataKey_Language_Default(), pLanguage) : "";
    };
    return ZimoAdIndexAppData{.BundleId = text(mBundleIdKey),
                              .UrlScheme = text(mUrlSchemeKey),
                              .Id = WholePart(PhaseNumberFromJSONObject(*pJo, mIdKey, mIdKey + suffix)),
                              .Icon = text(mIconKey),
                              .PromotionUrl = text(mPromotionUrlKey),
                              .PromotionUrlDeep = text(mPromotionUrlDeepKey),
                              .Name = translated(mNameKey),
                              .ContentImage = translated(mContentImageKey)};
}

std::optional<ZimoAdIndexData> ZimoAdIndexData::PhaseData(const Json* pJo) {
    if (!pJo) {
        Log::Warning("ZimoAdIndexData->PhaseData: json object is NULL !");
        return std::nullopt;
    }
    // The version must be a string: the number 0.1 reads as empty and is refused.
    if (const std::string version = PhaseStringFromJSONObject(*pJo, mDataVersionKey); version != "0.1") {
        Log::Warning("ZimoAdIndexData->PhaseData: data version [{}] NOT matched !", version);
        return std::nullopt;
    }
    ZimoAdIndexData index{PhaseStringFromJSONObject(*pJo, mUpdateTimeKey),
                          WholePart(PhaseNumberFromJSONObject(*pJo, mMainAppIdKey)),
                          PhaseNumberFromJSONObject(*pJo, mLoopDelayKey)};
    const std::string platform = DataKey_Platform(), language = DataKey_Language();
    if (const Json* apps = PhaseArrayFromJSONObject(*pJo, mAppDatasKey)) {
        for (const Json& app : *apps) {
            // PhaseData gives none only for a null pointer, so the result can be dereferenced
            // here.
            if (app.is_object()) index.AppDatas.push_back(*ZimoAdIndexAppData::PhaseData(&app, platform, language));
        }
    }
    return index;
}

}  // namespace lark
