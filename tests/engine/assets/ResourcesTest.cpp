#include "engine/assets/Resources.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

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

}  // namespace
}  // namespace lark
