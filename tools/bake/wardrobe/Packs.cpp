/*
 * Turns the wardrobe into the JSON manifests that the game loads. PackFiles collects the packs and
 * shaders that the categories use, then writes the global info, the skins, the slots, a style and
 * a model file for each pack, and a material file for each shader. The files refer to one another
 * by name, so the pack prefix and the item names must agree between them.
 */
#include "bake/wardrobe/Packs.h"

#include <nlohmann/json.hpp>
#include <set>

#include "bake/wardrobe/Slot.h"

namespace lark::bake {
namespace {

using Json = nlohmann::json;

// An explicit array, because a default Json is null and an empty list would be written as null
// instead of [].
const Json kEmpty = Json::array();

// The fields are wrapped with their kind and type, and the whole is stored as text.
PackFile DataFile(const std::string& path, const std::string& name, const char* type, const Json& fields) {
    return {path, name, Json{{"kind", "data"}, {"type", type}, {"fields", fields}}.dump()};
}

// Items' models lie beside the model packs under the same extension, so a pack's file has a prefix.
std::string PackPath(const std::string& pack) { return "pack_" + pack; }

// Ids count from 1 in the order of the names, because the size is read before the entry is added.
// For "skins" with the prefix "pack_" the entry has id 1 and the path "pack_skins".
Json EntriesFor(const std::vector<std::string>& names, const std::string& pathPrefix) {
    Json entries = kEmpty;
    for (const std::string& name : names)
        entries.push_back({{"id", entries.size() + 1},
                           {"name", name},
                           {"version", 1},
                           {"path", pathPrefix + name},
                           {"embedded", true}});
    return entries;
}

// Columns that the row leaves out fall back to the defaults given here, while specAnims is written
// only if the row has clips.
Json CategoryInfo(const Row& row) {
    Json info{{"name", row.Name()},
              {"weight", int(row.Number("weight", 0))},
              {"linkedSlot", row.Text("slot", "")},
              {"focusPos", {row.Number("focus_x", 0), row.Number("focus_y", 0), 0}},
              {"focusScale", row.Number("focus_scale", 1)},
              {"focusAngle", row.Number("focus_angle", 0)},
              {"optionalProbability", row.Number("left_out", 0)}};
    if (row.Has("clips")) info["specAnims"] = row.Words("clips");
    return info;
}

Json GlobalInfo(const Wardrobe& wardrobe, const std::vector<std::string>& packs,
                const std::vector<std::string>& backgrounds) {
    // Styles and models list the same packs, since AddStyleAndModelPacks writes one file of each
    // for every pack. The paths here must match the file names it uses, less folder and extension.
    Json info{{"stylePackInfos", EntriesFor(packs, PackPath(""))},
              {"modelPackInfos", EntriesFor(packs, PackPath(""))},
              {"skinPackInfos", EntriesFor({"skins"}, PackPath(""))},
              {"slotPackInfos", EntriesFor({"slots"}, PackPath(""))},
              {"bgInfos", EntriesFor(backgrounds, "")}};
    for (const char* url : {"stylePackBaseUrl", "modelPackBaseUrl", "skinPackBaseUrl", "slotPackBaseUrl", "bgBaseUrl"})
        info[url] = "";
    for (const WardrobeCategory& category : wardrobe.categories)
        info["categoryInfos"].push_back(CategoryInfo(category.row));
    return info;
}

Json SkinPack(const Wardrobe& wardrobe) {
    Json items = kEmpty;
    for (const Row& skin : wardrobe.skins)
        items.push_back({{"name", skin.Name()}, {"icon", ""}, {"iconInUiAtlas", ""}, {"isBasic", true}});
    return {{"items", items}};
}

Json SlotPack(const Wardrobe& wardrobe) {
    Json items = kEmpty;
    for (const Row& row : wardrobe.slots) {
        const Slot slot = Slot::Read(row);
        // The mask is written as a signed number: a slot that covers place 31 sets the top bit and
        // comes out negative. The layer masks follow in the order of the places.
        items.push_back(
            {{"name", row.Name()}, {"slotMaskCode", int32_t(slot.PlaceMask())}, {"slotLayerMaskCodes", slot.layers}});
    }
    return {{"items", items}};
}

// Names and values lie in parallel lists, so entry i of one belongs to entry i of the other and
// they must be pushed together. The lists of texture and colour property names are not preset, and
// are absent when there is nothing to put in them.
Json PropertyInfo(const Finish& finish) {
    Json info{{"textures", kEmpty},
              {"textureAnisoLevels", kEmpty},
              {"coloreValues", kEmpty},
              {"floatPropertys", kEmpty},
              {"floatValues", kEmpty}};
    for (const auto& [property, picture] : finish.textures) {
        info["texturePropertys"].push_back(property);
        // Only the name is written, so pictures must have their names before the packs are made.
        info["textures"].push_back(picture.name);
        info["textureAnisoLevels"].push_back(1);
    }
    for (const auto& [property, value] : finish.colors) {
        // Colours go out as four bytes, so a channel of 1 is written as 255.
        const Color32 color = Color::From(value).ToColor32();
        info["colorePropertys"].push_back(property);
        info["coloreValues"].push_back({color.r, color.g, color.b, color.a});
    }
    for (const auto& [property, value] : finish.floats) {
        info["floatPropertys"].push_back(property);
        info["floatValues"].push_back(value);
    }
    return info;
}

Json MaterialInfo(const Finish& finish, const Wardrobe& wardrobe) {
    Json info{{"shaderName", finish.shader}, {"commonPropertyInfo", PropertyInfo(finish)}};
    // A finish that takes the skin's colour gets one more set of properties for each skin, holding
    // just _Color at full alpha. The sets run parallel to skinNames.
    if (!finish.takesSkinColor) return info;
    for (const Row& skin : wardrobe.skins) {
        info["skinNames"].push_back(skin.Name());
        info["skinPropertyInfos"].push_back(PropertyInfo({.colors = {{"_Color", {skin.Tone("color"), 1}}}}));
    }
    return info;
}

// An item that only adds to another links to that item's name and has no asset path of its own.
// Otherwise the path is the name twice, as in "dress/dress".
Json AssetInfo(const WardrobeItem& item, const Wardrobe& wardrobe) {
    const bool added = !item.design.addedTo.empty();
    Json info{{"name", item.Name()},
              {"linkedAsset", added ? item.design.addedTo : item.Name() + "/" + item.Name()},
              {"linkedSlot", item.row.Text("slot", "")},
              {"isAdditional", added},
              {"Offsets", kEmpty},
              {"OffsetLinkAsset", kEmpty}};
    // An offset "hat 0 .1 0" puts that item's name in OffsetLinkAsset and [0, .1, 0, 0] at the
    // same index in Offsets. A group without exactly four words fails the row.
    for (const auto& offset : item.row.Groups("offsets")) {
        if (offset.size() != 4) item.row.Fail("has an offset that is not \"item x y z\"");
        info["OffsetLinkAsset"].push_back(wardrobe.Item(offset[0]).Name());
        info["Offsets"].push_back(
            {item.row.ToNumber(offset[1]), item.row.ToNumber(offset[2]), item.row.ToNumber(offset[3]), 0});
    }
    return info;
}

// The style carries what the menu needs and finds its model by pack and item name, so modelItem
// must equal the name in the model pack. An item without an icon names no atlas either.
Json StyleInfo(const WardrobeItem& item, const WardrobeCategory& category, size_t id) {
    Json info{{"name", item.Name()},
              {"icon", item.icon},
              {"iconInUiAtlas", item.icon.empty() ? "" : category.AtlasName()},
              {"isBasic", item.row.Flag("basic")},
              {"id", id},
              {"category", category.Name()},
              {"modelPack", category.row.Text("pack")},
              {"modelItem", item.Name()},
              {"addiAnim", ""}};
    if (item.row.Has("clips")) info["specAnims"] = item.row.Words("clips");
    return info;
}

// Several categories may share a pack, so all are walked and those of other packs passed over.
void AddStyleAndModelPacks(const std::string& pack, const Wardrobe& wardrobe,
                           const std::vector<std::string>& backgrounds, std::vector<PackFile>& files) {
    Json styles{
        {"iconAtlases", kEmpty}, {"items", kEmpty}, {"prioBgs", backgrounds}, {"modelPacks", Json::array({pack})}};
    Json models{{"items", kEmpty}, {"assets", kEmpty}};
    for (const WardrobeCategory& category : wardrobe.categories) {
        if (category.row.Text("pack") != pack) continue;
        if (category.HasIcons()) styles["iconAtlases"].push_back(category.AtlasName());
        for (const WardrobeItem& item : category.items) {
            Json materials = kEmpty;
            // Materials keep the order of the design's pieces.
            for (const Piece& piece : item.design.pieces) materials.push_back(MaterialInfo(piece.finish, wardrobe));
            // Ids run on through the whole pack: if its first category has 3 items, the next one
            // starts at 4.
            styles["items"].push_back(StyleInfo(item, category, styles["items"].size() + 1));
            models["items"].push_back(
                {{"name", item.Name()}, {"assetName", item.Name()}, {"materialInfos", materials}});
            // Pushed for each item alongside the model, whose assetName is the name of this asset.
            models["assets"].push_back(AssetInfo(item, wardrobe));
        }
    }
    files.push_back(DataFile("styles/" + PackPath(pack) + ".infab", pack, "ZimoDressStylePackInfo", styles));
    files.push_back(DataFile("models/" + PackPath(pack) + ".modab", pack, "ZimoDressModelPackInfo", models));
}

PackFile MaterialFile(const std::string& shader) {
    std::string file = shader;
    // A slash would make a folder, so "Doll/Cloth" is stored as Doll_Cloth.matab, while the
    // manifest keeps the shader's real name.
    std::ranges::replace_if(
        file, [](char c) { return c == '/' || c == ' '; }, '_');
    const Json main{{"kind", "material"}, {"shader", shader}, {"colors", Json::object()}, {"floats", Json::object()}};
    return {"models/" + file + ".matab", shader, main.dump()};
}

}  // namespace

// Packs keep the order in which the categories first name them, which decides their ids, while the
// set sorts the shaders and drops repeats. Two packs and three shaders make 3 + 4 + 3 = 10 files.
std::vector<PackFile> PackFiles(const Wardrobe& wardrobe, const std::vector<std::string>& backgrounds) {
    std::vector<std::string> packs;
    std::set<std::string> shaders;
    for (const WardrobeCategory& category : wardrobe.categories) {
        const std::string pack = category.row.Text("pack");
        if (std::ranges::find(packs, pack) == packs.end()) packs.push_back(pack);
        for (const WardrobeItem& item : category.items)
            for (const Piece& piece : item.design.pieces) shaders.insert(piece.finish.shader);
    }
    std::vector files{
        DataFile("infos/global_info.infab", "global_info", "ZimoDressGlobalInfo",
                 GlobalInfo(wardrobe, packs, backgrounds)),
        DataFile("skins/" + PackPath("skins") + ".infab", "skins", "ZimoDressSkinPackInfo", SkinPack(wardrobe)),
        DataFile("slots/" + PackPath("slots") + ".infab", "slots", "ZimoDressSlotPackInfo", SlotPack(wardrobe))};
    for (const std::string& pack : packs) AddStyleAndModelPacks(pack, wardrobe, backgrounds, files);
    for (const std::string& shader : shaders) files.push_back(MaterialFile(shader));
    return files;
}

}  // namespace lark::bake
