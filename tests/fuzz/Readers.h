// The readers of outside files, each behind one function that takes the file's bytes, so that a fuzzer and the
// replay of the inputs that once broke them go through the very same code.
#pragma once

#include <span>
#include <string_view>

namespace lark {

struct Reader {
    const char* name;  // also the folder of its kept cases
    void (*read)(std::string_view bytes);
};

std::span<const Reader> Readers();
const Reader* FindReader(std::string_view name);

}  // namespace lark
