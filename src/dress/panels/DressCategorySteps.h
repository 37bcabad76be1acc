// Where a scene stands among its steps, and what each step offers. The dress-up, make-up and spa scenes own one each.
#pragma once

#include <optional>

#include "core/GameIds.h"
#include "dress/widgets/GameDressUICategoryStepData.h"

namespace lark {

class DressCategorySteps {
public:
    // With a main category every step shows that one, in place of those that the game's step order names.
    explicit DressCategorySteps(std::optional<GameDressMainCategory> mainCategory = {}) : mMainCategory(mainCategory) {}

    // -1 before the first step.
    int Index() const { return mCurrDressUICategoryStepIndex; }
    void Reset() { mCurrDressUICategoryStepIndex = -1; }
    // To the next or the previous step that offers something. False when that leads out of the steps.
    bool Switch(bool forward);
    void JumpTo(int index);

    // Outside the steps it offers nothing.
    const GameDressUICategoryStepData& Current() const;
    ZimoUIDressCategoryData* FirstCategory() const;

    static int Count();
    // Those of the step's main category that have a button, offered or not.
    std::vector<ZimoUIDressCategoryData*> UICategoriesOf(int index) const;

private:
    bool IsInside() const { return Index() >= 0 && Index() < Count(); }
    void InitUICategoryStepData();

    std::optional<GameDressMainCategory> mMainCategory;
    int mCurrDressUICategoryStepIndex = -1;
    std::vector<GameDressUICategoryStepData> mDressUICategoryStepDatas;
};

}  // namespace lark
