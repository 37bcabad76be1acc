// The gestures that a scene accepts, and the keys of their hints.
#pragma once

#include <string_view>

#include "core/Flags.h"

namespace lark {

enum class ZimoGestureType {
    None = 0,
    Tap = 1,
    Drag = 2,
    Pinch = 4,
    Swipe = 8,
    TwoFingerDrag = 16,
    // Not single bits: a scene with Drag, Pinch and TwoFingerDrag hears fingers go down without asking.
    Down = 22,
    Up = 50,
};

template <>
inline constexpr bool kIsFlags<ZimoGestureType> = true;

// The member's name; empty for any other combination.
std::string_view NameOf(ZimoGestureType type);

}  // namespace lark
