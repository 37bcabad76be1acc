// One reader under libFuzzer. Which one is fixed when the program is built.
#include <cstdint>

#include "Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const lark::Reader* const reader = lark::FindReader(LARK_FUZZ_READER);
    reader->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
