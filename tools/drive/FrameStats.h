// What the frames have cost since the last report. The Driver owns it.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace lark {

// The value that this share of them does not exceed; 0 when there are none.
double Percentile(std::vector<double> values, double fraction);
double ResidentMegabytes();

class FrameStats {
public:
    void Add(Engine::FrameCost cost);
    // One line of JSON; counting starts afresh.
    std::string Report();

private:
    std::vector<double> mLogicMs, mFrameMs, mWaitMs;
};

}  // namespace lark
