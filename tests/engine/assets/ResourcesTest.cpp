#include "engine/assets/Resources.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/system/Application.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using ResourcesTest = WorldTest;

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A scene's pictures freed between scenes leave the allocator holding memory that the engine told it to keep.
TEST_F(ResourcesTest, APurgeHandsWhatWasFreedBackToTheSystem) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps freed memory itself";
#endif
    // As the engine sets it up.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    constexpr size_t kBlocks = 80, kBlockBytes = 1 << 20;
    std::vector<std::vector<char>> blocks;
    for (size_t i = 0; i < kBlocks; ++i) blocks.emplace_back(kBlockBytes, char(i + 1));
    const std::vector<char> kept = std::move(blocks.back());  // holds the top of the heap in place
    blocks.clear();
    const double before = ResidentMegabytes();
    Shared<Resources>().Purge();
    EXPECT_LT(ResidentMegabytes(), before - 40);
    EXPECT_EQ(kept.front(), char(kBlocks));
}

// An asset that may hold another, as a material holds its textures.
struct Nested : Asset {
    using Asset::Asset;
    static std::shared_ptr<Nested> LoadResource(const std::string& name) { return std::make_shared<Nested>(name); }
    std::shared_ptr<Nested> inner;
};

// With no time to spare a purge frees one asset a call; with time enough, all in one. Either way it is over only once
// what the freed ones held is gone too. Off-screen it is always over in one call: how many frames it spans would
// otherwise follow the load of the machine.
TEST_F(ResourcesTest, APurgeInSlicesEndsWithAllThatNobodyHoldsFreed) {
    constexpr auto kNoTime = std::chrono::microseconds(0), kAllTime = std::chrono::microseconds::max();
    struct Case {
        bool headless;
        std::chrono::microseconds budget;
        int calls;
    };
    for (const auto [headless, budget, expectedCalls] :
         {Case{false, kNoTime, 3}, Case{false, kAllTime, 1}, Case{true, kNoTime, 1}, Case{true, kAllTime, 1}}) {
        SCOPED_TRACE(headless ? "headless" : "in a window");
        Shared<Application>().headless = headless;
        auto& resources = Shared<Resources>();
        const auto held = resources.Find<Nested>("held");
        std::weak_ptr<Nested> outer, inner;
        {
            const auto loaded = resources.Find<Nested>("outer");
            loaded->inner = resources.Find<Nested>("inner");
            outer = loaded;
            inner = loaded->inner;
        }
        int calls = 1;
        while (!resources.PurgeFor(budget) && calls < 10) ++calls;
        EXPECT_EQ(calls, expectedCalls);
        EXPECT_TRUE(outer.expired());
        EXPECT_TRUE(inner.expired());
        EXPECT_EQ(resources.Find<Nested>("held"), held);
    }
}

}  // namespace
}  // namespace lark
