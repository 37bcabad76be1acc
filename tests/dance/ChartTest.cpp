/*
 * Checks how a dance chart is fetched and read from JSON, and what becomes of odd or broken data.
 * The chart tests run the download coroutine for a few frames, then inspect the chart its callback
 * received or the warnings in the log. The last test covers the field readers, which answer a
 * value of the wrong kind with 0 or an empty string and do not convert it.
 */
#include <nlohmann/json.hpp>

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdHelper.h"
#include "dance/chart/ZimoDanceDataManager.h"
#include "engine/system/Files.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

class DanceChart : public WorldTest {
protected:
    ZimoDanceDataManager::Chart Fetch(const std::string& location) {
        ZimoDanceDataManager::Chart result;
        int calls = 0;
        CreateObject().Add<Component>().Start(ZimoDanceDataManager::DownloadDanceData(location, [&](auto chart) {
            result = std::move(chart);
            ++calls;
        }));
        // The callback must come exactly once within these frames, also when there is no file to
        // load.
        Frames(5);
        EXPECT_EQ(calls, 1) << location;
        return result;
    }

    // Just a path until a test writes to it, so the refusal test can begin with a missing file.
    const std::filesystem::path file = home.Path() / "chart.json";
};

TEST_F(DanceChart, KeepsItsSlotsAndReadsOddValuesAsNothing) {
    WriteFile(file, R"({"version": "0.1", "showButtonData": [
        {"showtime": "2", "oneButtonClick": ["x", {"buttonPosX": 7}]},
        5,
        {"showtime": 3.5, "oneButtonClick": [{}], "twoButtonClick": [{"button1PosY": 1, "button2PosX": 2}]}]})");
    for (const std::string& location : {file.string(), FileUrl(file)}) {
        const auto beats = Fetch(location).value().AppDatas;
        ASSERT_EQ(beats.size(), 3);
        // The string "2" is not converted, so the time is 0. In the click list "x" is dropped and
        // the object behind it moves up to index 0.
        EXPECT_EQ(beats[0]->ShowTime, 0);
        ASSERT_EQ(beats[0]->oneButtonClickDatas.size(), 1);
        EXPECT_EQ(beats[0]->oneButtonClickDatas[0].ButtonPosX, 7);
        // The 5 is no beat but keeps its slot as null, so the beat after it stays at index 2.
        EXPECT_FALSE(beats[1]);
        EXPECT_EQ(beats[2]->ShowTime, 3.5f);
        EXPECT_EQ(beats[2]->oneButtonClickDatas.size(), 1);
        EXPECT_EQ(beats[2]->twoButtonClickDatas.at(0).Button1PosY, 1);
        EXPECT_EQ(beats[2]->twoButtonClickDatas.at(0).Button2PosX, 2);
    }
}

TEST_F(DanceChart, SaysWhyItIsRefused) {
    EXPECT_FALSE(Fetch(file));
    EXPECT_FALSE(Fetch(FileUrl(file)));
    // Both fetches find no file, but this warning is logged once between them.
    EXPECT_EQ(Logged("DownloadIndexData: www error ["), 1);

    // The number 0.1 is no string and reads as empty, while "0.10" is compared as text and not as
    // a number, so neither version matches.
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "json parse failed."},
        {R"({"version": 0.1})", "data version [] NOT matched !"},
        {R"({"version": "0.10"})", "data version [0.10] NOT matched !"},
        {R"({"version": "0.1", "showButtonData": []})", "can NOT get app datas."},
    };
    for (const auto& [text, warning] : cases) {
        WriteFile(file, text);
        EXPECT_FALSE(ZimoDanceDataManager::IsPlayable(Fetch(file), "Test")) << text;
        EXPECT_EQ(Logged(warning), 1) << text;
    }
}

// The chart and the house-ad index read every field this way.
TEST(JsonFields, APresentPriorityKeyWinsAndNoKindBecomesAnother) {
    using namespace ZimoAdHelper;
    const nlohmann::json object =
        nlohmann::json::parse(R"({"n": 12, "s": "12", "b": true, "z": null, "o": {}, "a": []})");
    struct Case {
        const char *key, *priority;
        const char* found;  // the kind of what the value function gives, or none
        double number;
        std::string text;
        bool isObject, isArray;
    };
    // A priority key that is present wins even when its value is null: n with z gives 0, while n
    // with gone falls back to 12. The string "12" does not become a number, nor does true become
    // 1.
    const Case cases[] = {
        {"n", "", "number", 12, "", false, false},   {"s", "", "string", 0, "12", false, false},
        {"b", "", "boolean", 0, "", false, false},   {"o", "", "object", 0, "", true, false},
        {"a", "", "array", 0, "", false, true},      {"n", "z", "null", 0, "", false, false},
        {"n", "s", "string", 0, "12", false, false}, {"n", "gone", "number", 12, "", false, false},
        {"", "s", "string", 0, "12", false, false},  {"", "", nullptr, 0, "", false, false},
        {"gone", "", nullptr, 0, "", false, false},
    };
    for (const Case& c : cases) {
        const nlohmann::json* value = PhaseValueFromJSONObject(object, c.key, c.priority);
        // Keeps two outcomes apart: a JSON null is a value of the kind "null", while a missing
        // field gives no value at all and counts as "none".
        EXPECT_EQ(value ? std::string(value->type_name()) : "none", c.found ? c.found : "none") << c.key << c.priority;
        EXPECT_EQ(PhaseNumberFromJSONObject(object, c.key, c.priority), c.number) << c.key << c.priority;
        EXPECT_EQ(PhaseStringFromJSONObject(object, c.key, c.priority), c.text) << c.key << c.priority;
        EXPECT_EQ(bool(PhaseObjectFromJSONObject(object, c.key, c.priority)), c.isObject) << c.key << c.priority;
        EXPECT_EQ(bool(PhaseArrayFromJSONObject(object, c.key, c.priority)), c.isArray) << c.key << c.priority;
    }
}

}  // namespace
}  // namespace lark
