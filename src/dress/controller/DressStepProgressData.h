// One weighted step of the dress controller's preparation. Asking for its progress is what drives its loading.
#pragma once

#include <functional>

namespace lark {

class DressStepProgressData {
public:
    using StepProgressHandler = std::function<float()>;

    DressStepProgressData(float pProportion, StepProgressHandler pStepProgressHandler)
        : mStepProgressHandler(std::move(pStepProgressHandler)), mStepProportion(pProportion) {}

    float StepProportion() const { return mStepProportion; }
    void SetStepProportion(float proportion) { mStepProportion = proportion; }
    float StepProgress() const { return mStepProgressHandler(); }

private:
    StepProgressHandler mStepProgressHandler;
    float mStepProportion;
};

}  // namespace lark
