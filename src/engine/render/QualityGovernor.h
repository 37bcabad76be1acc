// Chooses the best quality at which frames keep up. Graphics owns it.
#pragma once

#include <vector>

#include "engine/render/Graphics.h"

namespace lark {

// It judges by the median of a short run of frames, so a hitch does not move it. Having stepped down, it tries the
// better quality again once the scene has become much lighter, or the frames have been fast for a while.
class QualityGovernor {
public:
    Graphics::Quality Current() const { return Graphics::Quality(mLevel); }
    void Fix(Graphics::Quality quality);
    void Report(float seconds, int meshTriangles);

private:
    void Judge(float medianSeconds, int meshTriangles);

    int mLevel = 0;
    bool mFixed = false;
    std::vector<float> mRun;
    int mTrianglesWhenSlow = 0;
    int mFastRuns = 0;
    int mFastRunsNeeded = 4;  // doubles with every try, so that the picture cannot keep changing
};

}  // namespace lark
