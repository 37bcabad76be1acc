/*
 * Gathers the cost of each frame in three lists kept in step, then turns them into one line of
 * JSON together with the scene, objects, assets and memory as they stand at that moment.
 */
#include "drive/FrameStats.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "drive/GameProbe.h"
#include "engine/assets/Resources.h"

namespace lark {

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[size_t(std::ceil(fraction * double(values.size()))) - 1];
}

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    // A failed read leaves both at 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void FrameStats::Add(Engine::FrameCost cost) {
    mLogicMs.push_back(cost.logicMs);
    mFrameMs.push_back(cost.totalMs);
    mWaitMs.push_back(cost.waitMs);
}

std::string FrameStats::Report() {
    auto logic = std::exchange(mLogicMs, {}), frames = std::exchange(mFrameMs, {}), waits = std::exchange(mWaitMs, {});
    return fmt::format(
        R"({{"scene": "{}", "frames": {}, "logic_ms_p99": {:.3f}, "frame_ms_p50": {:.3f}, )"
        R"("frame_ms_p99": {:.3f}, "frame_ms_max": {:.3f}, "file_wait_ms_p99": {:.3f}, "objects": {}, "assets": {}, )"
        R"("rss_mb": {:.1f}, "missing_assets": {}}})",
        GameProbe::SceneName(), frames.size(), Percentile(logic, .99), Percentile(frames, .5), Percentile(frames, .99),
        Percentile(frames, 1), Percentile(waits, .99), World::Current().ObjectCount(), Asset::LiveCount(),
        ResidentMegabytes(), Shared<Resources>().Missing().size());
}

}  // namespace lark
