// A dance chart: when its targets are due and where they stand. Whoever loaded it keeps it, and nobody changes it.
// Each PhaseData answers none for no object; a missing number reads as 0.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace lark {

struct ZimoDanceOneButtonClickData {
    static constexpr const char *mButtonPosXKey = "buttonPosX", *mButtonPosYKey = "buttonPosY";
    static std::optional<ZimoDanceOneButtonClickData> PhaseData(const nlohmann::json* pJo);

    float ButtonPosX = 0, ButtonPosY = 0;
};

struct ZimoDanceTwoButtonClickData {
    static constexpr const char *mButton1PosXKey = "button1PosX", *mButton1PosYKey = "button1PosY";
    static constexpr const char *mButton2PosXKey = "button2PosX", *mButton2PosYKey = "button2PosY";
    static std::optional<ZimoDanceTwoButtonClickData> PhaseData(const nlohmann::json* pJo);

    float Button1PosX = 0, Button1PosY = 0, Button2PosX = 0, Button2PosY = 0;
};

// One beat.
struct ZimoDanceButtonData {
    static constexpr const char* mShowTimeKey = "showtime";
    static constexpr const char *mOneButtonClickKey = "oneButtonClick", *mTwoButtonClickKey = "twoButtonClick";
    static std::optional<ZimoDanceButtonData> PhaseData(const nlohmann::json* pJo);

    std::vector<ZimoDanceOneButtonClickData> oneButtonClickDatas;
    std::vector<ZimoDanceTwoButtonClickData> twoButtonClickDatas;
    float ShowTime = 0;  // seconds on the dance clock
};

struct ZimoDanceButtonIndexData {
    static constexpr const char *mDataVersionKey = "version", *mButtonTypeKey = "showButtonData";
    // None for another version too.
    static std::optional<ZimoDanceButtonIndexData> PhaseData(const nlohmann::json* pJo);

    // A slot for each element of the file's list, empty where that is no object.
    std::vector<std::optional<ZimoDanceButtonData>> AppDatas;
};

}  // namespace lark
