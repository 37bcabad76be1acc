/*
 * Walks an index along the game's step order and works out what each step it enters offers. A step
 * starts from the slot info of the step before it, so its offer depends on what was worked out
 * earlier. Results are stored by index and used again on the way back.
 */
#include "dress/panels/DressCategorySteps.h"

#include "core/GameData.h"
#include "dress/catalogue/ZimoDressAssetManager.h"

namespace lark {

int DressCategorySteps::Count() { return int(GameData::SharedData().DressCategoryStepOrders().size()); }

// Passes over steps that offer nothing: from -1, with step 0 empty and step 1 filled, forward ends
// at 1. On false the index stays outside the steps, and Current then offers nothing.
bool DressCategorySteps::Switch(bool forward) {
    do {
        mCurrDressUICategoryStepIndex += forward ? 1 : -1;
        if (!IsInside()) return false;
        if (forward) InitUICategoryStepData();
    } while (!Current().HasAvailableIconItemData());
    return true;
}

void DressCategorySteps::JumpTo(int index) {
    mCurrDressUICategoryStepIndex = index;
    // A step that already holds an offer is kept as it was stored.
    if (IsInside() && !Current().HasAvailableIconItemData()) InitUICategoryStepData();
}

const GameDressUICategoryStepData& DressCategorySteps::Current() const {
    static const GameDressUICategoryStepData kNothing;
    // An index of -1 turns into a huge size_t and so fails this test too.
    return size_t(Index()) < mDressUICategoryStepDatas.size() ? mDressUICategoryStepDatas[Index()] : kNothing;
}

ZimoUIDressCategoryData* DressCategorySteps::FirstCategory() const {
    return Current().HasAvailableIconItemData() ? Current().AvailableIconItemDatas.front().first : nullptr;
}

std::vector<ZimoUIDressCategoryData*> DressCategorySteps::UICategoriesOf(int index) const {
    const GameData& data = GameData::SharedData();
    // at(index) runs even when a main category is set, so the index must lie inside the steps in
    // either case.
    const GameDressMainCategory mainCategory = mMainCategory.value_or(data.DressCategoryStepOrders().at(index));
    std::vector<ZimoUIDressCategoryData*> categories;
    for (const auto& name : data.DressStepCategoryNames(mainCategory)) {
        auto* category = ZimoDressAssetManager::SharedManager().DressUICategoryData(name);
        if (category && category->ShouldShowInPanel()) categories.push_back(category);
    }
    return categories;
}

void DressCategorySteps::InitUICategoryStepData() {
    mDressUICategoryStepDatas.resize(Count());
    GameDressUICategoryStepData step;
    if (Index() > 0) step.AddDressedSlotInfo(mDressUICategoryStepDatas[Index() - 1].DressedSlotInfo());
    for (auto* category : UICategoriesOf(Index())) step.Offer(*category);
    mDressUICategoryStepDatas[Index()] = std::move(step);
}

}  // namespace lark
