// The spa's treatments, in the order in which it goes through them.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace lark {

enum class SpaStep { Cleanser, Corneum, Pimple, Mask, Steam, Pouch, Concealer, Perfume, None };

inline constexpr std::array<std::string_view, size_t(SpaStep::None)> kSpaStepNames = {
    "cleanser", "corneum", "pimple", "mask", "steam", "pouch", "concealer", "perfume"};

inline SpaStep SpaStepOf(std::string_view name) {
    return SpaStep(std::ranges::find(kSpaStepNames, name) - kSpaStepNames.begin());
}

// What these put on her face comes off with the shower.
constexpr bool IsRinsed(SpaStep step) {
    return step == SpaStep::Cleanser || step == SpaStep::Corneum || step == SpaStep::Mask;
}

// These take away what is on her skin from the start.
constexpr bool TreatsBlemishes(SpaStep step) {
    return step == SpaStep::Pimple || step == SpaStep::Pouch || step == SpaStep::Concealer;
}

}  // namespace lark
