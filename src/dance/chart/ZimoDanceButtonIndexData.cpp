/*
 * Reads a dance chart from parsed JSON, from the outside in: the chart checks its version and
 * walks its beats, and each beat reads its two lists of targets and its time. A null object or
 * another version is logged and answered with none. Beats and targets keep the order of the file.
 */
#include "dance/chart/ZimoDanceButtonIndexData.h"

#include <nlohmann/json.hpp>

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdHelper.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

using namespace ZimoAdHelper;

constexpr const char* kVersion = "0.1";

// The nullopt_t result converts to an empty optional of whichever type the caller returns.
std::nullopt_t NoObject(const char* reader) {
    Log::Warning("{}->PhaseData: json object is NULL !", reader);
    return std::nullopt;
}

float Number(const Json& object, const char* key) { return float(PhaseNumberFromJSONObject(object, key)); }

template <class Target>
std::vector<Target> Targets(const Json& beat, const char* key) {
    std::vector<Target> targets;
    if (const Json* list = PhaseArrayFromJSONObject(beat, key)) {
        for (const Json& element : *list) {
            // Other elements are dropped, so positions can shift against the file. In both target
            // types PhaseData is empty only for a null pointer, so the dereference has a value
            // here.
            if (element.is_object()) targets.push_back(*Target::PhaseData(&element));
        }
    }
    return targets;
}

}  // namespace

std::optional<ZimoDanceOneButtonClickData> ZimoDanceOneButtonClickData::PhaseData(const Json* pJo) {
    if (!pJo) return NoObject("ZimoDanceOneButtonClickData");
    return ZimoDanceOneButtonClickData{Number(*pJo, mButtonPosXKey), Number(*pJo, mButtonPosYKey)};
}

std::optional<ZimoDanceTwoButtonClickData> ZimoDanceTwoButtonClickData::PhaseData(const Json* pJo) {
    if (!pJo) return NoObject("ZimoDanceTwoButtonClickData");
    return ZimoDanceTwoButtonClickData{Number(*pJo, mButton1PosXKey), Number(*pJo, mButton1PosYKey),
                                       Number(*pJo, mButton2PosXKey), Number(*pJo, mButton2PosYKey)};
}

std::optional<ZimoDanceButtonData> ZimoDanceButtonData::PhaseData(const Json* pJo) {
    if (!pJo) return NoObject("ZimoDanceButtonType");
    // The values go in by position, so their order must be that of the fields in the struct.
    return ZimoDanceButtonData{Targets<ZimoDanceOneButtonClickData>(*pJo, mOneButtonClickKey),
                               Targets<ZimoDanceTwoButtonClickData>(*pJo, mTwoButtonClickKey),
                               Number(*pJo, mShowTimeKey)};
}

std::optional<ZimoDanceButtonIndexData> ZimoDanceButtonIndexData::PhaseData(const Json* pJo) {
    if (!pJo) return NoObject("ZimoDanceIndexData");
    // Compared as text and in full: "0.10" does not match "0.1".
    if (const std::string version = PhaseStringFromJSONObject(*pJo, mDataVersionKey); version != kVersion) {
        Log::Warning("ZimoDanceIndexData->PhaseData: data version [{}] NOT matched !", version);
        return std::nullopt;
    }
    ZimoDanceButtonIndexData chart;
    if (const Json* beats = PhaseArrayFromJSONObject(*pJo, mButtonTypeKey)) {
        for (const Json& beat : *beats) {
            // Unlike a target, a beat that is no object keeps an empty slot: the list [{}, 5, {}]
            // gives three slots with the middle one empty, so indices still match the file.
            chart.AppDatas.push_back(beat.is_object() ? ZimoDanceButtonData::PhaseData(&beat) : std::nullopt);
        }
    }
    return chart;
}

}  // namespace lark
