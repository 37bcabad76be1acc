#include <gtest/gtest.h>

#include "Readers.h"
#include "engine/system/Files.h"

namespace lark {
namespace {

namespace fs = std::filesystem;

// Every input that once broke a reader is kept under cases/, in a folder named after the reader.
const fs::path kCases = "tests/fuzz/cases";

TEST(Fuzzed, EveryKeptInputIsReadWithoutACrash) {
    ASSERT_TRUE(fs::is_directory(kCases));
    for (const auto& folder : fs::directory_iterator(kCases)) {
        const Reader* reader = FindReader(folder.path().filename().string());
        ASSERT_TRUE(reader) << folder.path() << " is named after no reader";
        for (const auto& input : fs::directory_iterator(folder)) {
            SCOPED_TRACE(input.path().string());
            const auto bytes = ReadFile(input.path());
            ASSERT_TRUE(bytes);
            reader->read(*bytes);
        }
    }
}

}  // namespace
}  // namespace lark
