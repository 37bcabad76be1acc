// The world's one seedable generator, which serves every draw.
#pragma once

#include <cstdint>

namespace lark::Random {

void Seed(uint64_t seed);

// From `min` up to but not including `end`; `min` when that leaves nothing.
int Int(int min, int end);
float Float(float min = 0, float max = 1);

// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list.at(Int(0, int(list.size())));
}

}  // namespace lark::Random
