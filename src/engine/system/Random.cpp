#include "engine/system/Random.h"

#include <random>

#include "engine/scene/Shared.h"

namespace lark::Random {
namespace {

struct Generator : std::mt19937_64 {};

}  // namespace

void Seed(uint64_t seed) { Shared<Generator>().seed(seed); }

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
int Int(int min, int end) {
    return end > min ? int(min + int64_t(Shared<Generator>()() % uint64_t(int64_t(end) - min))) : min;
}

float Float(float min, float max) { return min + (max - min) * float(Shared<Generator>()() >> 40) * 0x1p-24f; }

}  // namespace lark::Random
