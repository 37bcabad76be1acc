/*
 * Turns the path or URL of a chart into an optional chart and hands it to a callback.
 * DownloadDanceData fetches the text by web request or from disk, and ReadChart parses it and
 * converts it. A failed fetch, parse or conversion leaves the chart empty rather than stopping the
 * routine, so the callback still runs and can ask IsPlayable whether to go on.
 */
#include "dance/chart/ZimoDanceDataManager.h"

#include "engine/assets/JsonData.h"
#include "engine/assets/WebRequest.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

void Warn(const std::string& what) {
    Log::Warning("ZimoCommon.EmbeddedAdvertising.ZimoDanceDataManager->DownloadIndexData: {}", what);
}

nlohmann::json ParsedOrNull(const std::string& text) {
    try {
        return ParseJsonData(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

ZimoDanceDataManager::Chart ReadChart(const std::string& text) {
    const nlohmann::json root = ParsedOrNull(text);
    // Text that fails to parse arrives here as null, and valid JSON such as a list or a number is
    // turned away too.
    if (!root.is_object()) {
        Log::Warning("{}", text);
        Warn("json parse failed.");
        return std::nullopt;
    }
    auto chart = ZimoDanceButtonIndexData::PhaseData(&root);
    if (!chart) Warn("index data parse failed.");
    return chart;
}

}  // namespace

Routine ZimoDanceDataManager::DownloadDanceData(std::string pUrl, std::function<void(Chart)> pEndAction) {
    Log::Warning("pUrl is: {}", pUrl);
    Chart chart;
    if (pUrl.find("jar:file") != pUrl.npos || pUrl.find("://") != pUrl.npos) {
        const auto request = WebRequest::Get(pUrl);
        co_await request->Done();
        if (request->Error().empty()) {
            chart = ReadChart(request->Bytes());
        } else {
            Warn("www error [" + request->Error() + "]");
        }
    } else if (const auto text = ReadFile(pUrl)) {
        // An unreadable file skips this and leaves the chart empty.
        chart = ReadChart(*text);
    }
    if (pEndAction) pEndAction(std::move(chart));
}

bool ZimoDanceDataManager::IsPlayable(const Chart& chart, std::string_view receiver) {
    // A chart without entries counts as unplayable, just like no chart.
    if (chart && !chart->AppDatas.empty()) return true;
    Log::Warning("{}->DanceDataDownloadFinished: {}", receiver,
                 chart ? "can NOT get app datas." : "index data download failed.");
    return false;
}

}  // namespace lark
