/*
 * Turns the XML tree of the configuration into categories and their items, appended in the order
 * of the document. The category loader fills one category's attributes and passes its element on
 * to the item loader. Numbers and vectors are read through ValueOrZero, which logs bad text and
 * yields zero, while words that match no known value fall back silently to a default.
 */
#include "beauty/spa/props/SpaPropModelKit.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/system/Log.h"
#include "engine/system/Text.h"

namespace lark {
namespace {

// Takes the whole trimmed text as one number or gives none: "12" is 12, but "12px" and, for an
// int, "3.5" stop short of the end and fail.
template <class Number>
std::optional<Number> ParseNumber(std::string_view untrimmed) {
    const std::string trimmed = Trimmed(untrimmed);
    std::string_view text = trimmed;
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // For a float, from_chars also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

std::optional<Vec3> ParseVector(std::string_view text) {
    std::vector<std::string> pieces = SplitAt(text, ',');
    // Empty pieces are dropped before the count, so "1,,2,3" reads as (1, 2, 3); pieces after the
    // third are ignored.
    std::erase(pieces, "");
    if (pieces.size() < 3) return {};
    const auto x = ParseNumber<float>(pieces[0]), y = ParseNumber<float>(pieces[1]), z = ParseNumber<float>(pieces[2]);
    return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

template <class Value>
Value ValueOrZero(const pugi::xml_node& node, const char* name, std::optional<Value> (*parse)(std::string_view)) {
    const pugi::xml_attribute attribute = node.attribute(name);
    const std::optional<Value> value = parse(attribute.value());
    // An absent attribute has an empty value, which fails to parse too, so the attribute itself is
    // tested to keep that case out of the log.
    if (attribute && !value)
        Log::Error("SpaPropModelKit: \"{}\" of <{}> is malformed: \"{}\"", name, node.name(), attribute.value());
    return value.value_or(Value(0));
}

}  // namespace

void SpaPropModelKit::LoadSpaCategoryPropInfoDataFromXmlFile(std::list<SpaCategoryPropModel>& categories, Node node) {
    for (Node element : node.children("category")) {
        // Filled in place, since its items keep its address and a list does not move its elements.
        SpaCategoryPropModel& category = categories.emplace_back();
        category.category = StringNodeValue(element, "name");
        category.layer = IntNodeValue(element, "layer");
        category.texLayer = IntNodeValue(element, "tex_layer");
        category.startMaskPath = StringNodeValue(element, "startMaskPath");
        category.endMaskPath = StringNodeValue(element, "endMaskPath");
        LoadSpaItemPropInfoDataFromXmlFile(category, element);
    }
}

void SpaPropModelKit::LoadSpaItemPropInfoDataFromXmlFile(SpaCategoryPropModel& category, Node node) {
    for (Node element : node.children("item")) {
        SpaItemPropModel& item = category.Items.emplace_back();
        item.name = StringNodeValue(element, "name");
        item.propPath = StringNodeValue(element, "path");
        item.operateMode = OperateModeNodeValue(element, "operateMode");
        item.brushSize = FloatNodeValue(element, "brushSize");
        item.brushMask = StringNodeValue(element, "brushMaskPath");
        item.paintMask = StringNodeValue(element, "panitMaskPath");
        item.eraseMode = BoolNodeValue(element, "IsEraseMode");
        item.eraseLayer = IntNodeValue(element, "eraseLayer");
        item.atlasUI = AtlasTypeNodeValue(element, "atlasUI");
        item.atlasProp = AtlasTypeNodeValue(element, "atlasProp");
        item.textureUI = StringNodeValue(element, "UITexture");
        item.textureProp = StringNodeValue(element, "PropTexture");
        item.texturePos = Vector3NodeValue(element, "texturePos");
        item.resPointPos = Vector3NodeValue(element, "ResPointPos");
        item.voice = StringNodeValue(element, "voice");
        item.layer = IntNodeValue(element, "layer");
        item.texLayer = IntNodeValue(element, "tex_layer");
        item.mFillMode = FillModeNodeValue(element, "fillMode");
        // Holds while the category stays in its list; items in a copy of the category would still
        // point to the original.
        item.categoryModel = &category;
    }
}

std::string SpaPropModelKit::StringNodeValue(Node node, const char* name) { return node.attribute(name).value(); }

int SpaPropModelKit::IntNodeValue(Node node, const char* name) { return ValueOrZero(node, name, ParseNumber<int>); }

float SpaPropModelKit::FloatNodeValue(Node node, const char* name) {
    return ValueOrZero(node, name, ParseNumber<float>);
}

Vec3 SpaPropModelKit::Vector3NodeValue(Node node, const char* name) { return ValueOrZero(node, name, ParseVector); }

OperateMode SpaPropModelKit::OperateModeNodeValue(Node node, const char* name) {
    const std::string word = StringNodeValue(node, name);
    if (word == "add") return OperateMode::add;
    if (word == "update") return OperateMode::update;
    return word == "delete" ? OperateMode::delete_ : OperateMode::none;
}

AtlasType SpaPropModelKit::AtlasTypeNodeValue(Node node, const char* name) {
    const std::string word = StringNodeValue(node, name);
    if (word == "UI") return AtlasType::Ui;
    return word == "Prop" ? AtlasType::Prop : AtlasType::None;
}

ZimoMakeupPattern::FillMode SpaPropModelKit::FillModeNodeValue(Node node, const char* name) {
    using enum ZimoMakeupPattern::FillMode;
    // Case is ignored here, so "BrushArea" counts, unlike the words for the operate mode and the
    // atlas, which must match exactly.
    return LowerCase(StringNodeValue(node, name)) == "brusharea" ? BrushArea : CanvasArea;
}

}  // namespace lark
