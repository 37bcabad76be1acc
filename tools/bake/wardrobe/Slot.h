// The places on the body that an item takes, and its layers in each.
#pragma once

#include <array>
#include <cstdint>

#include "bake/wardrobe/Table.h"

namespace lark::bake {

struct Slot {
    // The row's keys are places, and its values their layers, from 0 to 7.
    static Slot Read(const Row& row);

    uint32_t PlaceMask() const;
    bool ClashesWith(const Slot& other) const;

    std::array<uint8_t, 32> layers{};
};

}  // namespace lark::bake
