// The whole game, as a child who has been through the tutorial finds it.
#pragma once

#include <fmt/core.h>

#include "beauty/face/WornFace.h"
#include "core/GameMainController.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/system/Preferences.h"
#include "support/GameTest.h"

namespace lark {

// Every test starts on the town map, with the tutorial preference already set, and goes to its own
// scene from there.
class BeautyTest : public GameTest {
protected:
    void SetUp() override {
        Start([] { Shared<Preferences>().SetInt("isFristOpenGame", 1); });
        GoToTown();
    }

    // Has to start before the main scene's button is tapped, so it also serves after a restart.
    void GoToTown() { Play("until scene Main\ntap button Main_Start\nuntil scene Map"); }
    void Tap(const std::string& object) { Play(fmt::format("tap object \"{}\"\nwait .3", object)); }

    static bool Wears(const std::string& item) {
        return ZimoDressController::SharedController()->StyleItemIsDressed(item);
    }

    // Prepares the item, waits up to ten seconds for everything pending to load, and only then
    // dresses her. On a timeout the assertion leaves this method alone, and the calling test goes
    // on.
    void PutOn(const std::string& category, const std::string& name) {
        const auto dresser = ZimoDressController::SharedController();
        const auto& items = ZimoDressAssetManager::SharedManager().StyleCategoryData(category)->ItemDatas();
        dresser->PrepareAddStyleItem(name, AsStyleItem(items.at(name).get()));
        ASSERT_TRUE(driver->WaitUntil([&] { return dresser->AllWillAddedStyleItemsIsReady(); }, 10));
        dresser->UpdateStyleItems(false, false, true);
    }

    // The texels that differ, among those in the columns up to `width`.
    static int Differences(const Image& a, const Image& b, int width) {
        int count = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < width; ++x) count += a.At(x, y) != b.At(x, y);
        return count;
    }
};

}  // namespace lark
