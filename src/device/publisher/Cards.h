// Draws the bundled cards that the publisher's ad units show.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/SceneObject.h"

namespace lark {

// A sheet named "Publisher card", with the card's games in a row. Its button and the back key call `onClosed`, once.
SceneObject& OpenCard(const nlohmann::json& card, std::function<void()> onClosed);

inline constexpr float kBannerHeight = 72;  // in UI units
// A strip named "Banner" along the bottom, until the caller destroys it.
SceneObject& OpenBanner(const nlohmann::json& game, std::function<void()> onClick);

// Empty for anything but a string.
std::string TextOf(const nlohmann::json& value);

}  // namespace lark
