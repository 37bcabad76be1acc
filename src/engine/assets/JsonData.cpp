/*
 * Turns JSON text into checked documents and reads material descriptions out of them. Failures
 * travel as exceptions, except in JsonObjectOr, which answers them with its fallback.
 */
#include "engine/assets/JsonData.h"

#include "engine/assets/BadData.h"

namespace lark {
namespace {

constexpr int kMaxDepth = 64;

// Tests before it descends, so its own recursion is bounded too. The root counts as depth 0: 64
// arrays or objects inside one another pass, a 65th throws.
void DemandShallow(const nlohmann::json& value, int depth) {
    if (!value.is_structured()) return;
    Demand(depth < kMaxDepth, "its JSON is nested too deeply");
    for (const auto& member : value) DemandShallow(member, depth + 1);
}

}  // namespace

nlohmann::json ParseJsonData(std::string_view text) {
    nlohmann::json document = nlohmann::json::parse(text);
    DemandShallow(document, 0);
    return document;
}

nlohmann::json JsonObjectOr(std::string_view text, const nlohmann::json& otherwise) try {
    const nlohmann::json document = ParseJsonData(text);
    return document.is_object() ? document : otherwise;
} catch (const std::exception&) {
    return otherwise;
}

const nlohmann::json& MemberOf(const nlohmann::json& object, const char* name) {
    // Static, so that the returned reference outlives the call.
    static const nlohmann::json kAbsent;
    const auto found = object.find(name);
    return found == object.end() ? kAbsent : *found;
}

MaterialRecipe ParseMaterialRecipe(const nlohmann::json& description) {
    // A missing shader throws, as does a color of fewer than four numbers; the other groups may be
    // absent.
    MaterialRecipe recipe{.shader = description.at("shader")};
    for (const auto& [name, c] : MemberOf(description, "colors").items())
        recipe.colors[name] = {c.at(0), c.at(1), c.at(2), c.at(3)};
    for (const auto& [name, number] : MemberOf(description, "floats").items()) recipe.floats[name] = number;
    for (const auto& [name, texture] : MemberOf(description, "textures").items()) recipe.textures[name] = texture;
    return recipe;
}

}  // namespace lark
