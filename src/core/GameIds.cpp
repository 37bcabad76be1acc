/*
 * Turns scene ids and gesture types into text. The views point at string literals, so they stay
 * valid for the whole run. Neither switch has a default, which lets a compiler warn about a new
 * member without a name.
 */
#include "core/GameIds.h"

namespace lark {

std::string_view NameOf(GameSceneId id) {
    using enum GameSceneId;
    switch (id) {
        case Non: return "Non";
        case Main: return "Main";
        case Map: return "Map";
        case Role: return "Role";
        case Spa: return "Spa";
        case MakeUp: return "MakeUp";
        case Dress: return "Dress";
        case Photo: return "Photo";
        case SelectPlace: return "SelectPlace";
        case Dance: return "Dance";
        case Dance_02: return "Dance_02";
    }
    // Reached by a number without a member, such as 7.
    return {};
}

std::string_view NameOf(ZimoGestureType type) {
    using enum ZimoGestureType;
    switch (type) {
        case None: return "None";
        case Tap: return "Tap";
        case Drag: return "Drag";
        case Pinch: return "Pinch";
        case Swipe: return "Swipe";
        case TwoFingerDrag: return "TwoFingerDrag";
        case Down: return "Down";
        case Up: return "Up";
    }
    return {};
}

}  // namespace lark
