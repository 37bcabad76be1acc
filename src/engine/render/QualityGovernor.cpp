#include "engine/render/QualityGovernor.h"

#include <numeric>

#include "engine/system/Log.h"

namespace lark {
namespace {

// A little over a sixtieth, which is what a frame takes that waits for the display.
constexpr float kSlowSeconds = .017f;
// Such a frame does not tell how much time it had to spare, so the better quality is worth a try.
constexpr float kPacedSeconds = .0164f;
constexpr float kFastSeconds = .009f;
constexpr float kRunSeconds = .35f;
constexpr size_t kShortestRun = 9;
constexpr size_t kLongestRun = 21;
constexpr int kLowestLevel = int(Graphics::Quality::NoOutlines);
constexpr const char* kLevelNames[] = {"full", "without multisampling", "without multisampling and outlines"};

}  // namespace

void QualityGovernor::Fix(Graphics::Quality quality) {
    mLevel = int(quality);
    mFixed = true;
}

void QualityGovernor::Report(float seconds, int meshTriangles) {
    // Only meshes are multisampled and outlined: a frame without any says nothing about the quality.
    if (mFixed || meshTriangles == 0) return;
    mRun.push_back(seconds);
    const bool longEnough = mRun.size() >= kShortestRun && std::reduce(mRun.begin(), mRun.end()) >= kRunSeconds;
    if (!longEnough && mRun.size() < kLongestRun) return;

    std::ranges::sort(mRun);
    const int before = mLevel;
    Judge(mRun[mRun.size() / 2], meshTriangles);
    mRun.clear();
    if (mLevel != before) Log::Info("The picture quality is now {}", kLevelNames[mLevel]);
}

void QualityGovernor::Judge(float medianSeconds, int meshTriangles) {
    const bool paced = medianSeconds > kPacedSeconds && medianSeconds <= kSlowSeconds;
    mFastRuns = medianSeconds < kFastSeconds || paced ? mFastRuns + 1 : 0;
    if (medianSeconds > kSlowSeconds) {
        mLevel = std::min(mLevel + 1, kLowestLevel);
        mTrianglesWhenSlow = meshTriangles;
    } else if (meshTriangles < mTrianglesWhenSlow / 2) {
        mLevel = 0;
        mTrianglesWhenSlow = 0;
    } else if (mLevel > 0 && mFastRuns >= mFastRunsNeeded) {
        --mLevel;
        mFastRuns = 0;
        mFastRunsNeeded *= 2;
    }
}

}  // namespace lark
