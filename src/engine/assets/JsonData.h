// The JSON that bundles and models share. Everything here throws on what is malformed.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/assets/Model.h"

namespace lark {

// Refuses nesting so deep that walking it would overflow the stack.
nlohmann::json ParseJsonData(std::string_view text);
// For a text from outside: `otherwise` unless it is a sound JSON object.
nlohmann::json JsonObjectOr(std::string_view text, const nlohmann::json& otherwise);

// The member of that name, or null, which reads as an empty array or object.
const nlohmann::json& MemberOf(const nlohmann::json& object, const char* name);

MaterialRecipe ParseMaterialRecipe(const nlohmann::json& description);

}  // namespace lark
