// Turns the JSON fields of a bundle's data asset into pack infos and model holders. Packs may come from anywhere, so
// nothing here trusts them: what is of the wrong kind reads as absent, and parallel arrays are cut to one length.
#include <nlohmann/json.hpp>

#include "dress/packs/ZimoDressModelHolder.h"
#include "dress/packs/ZimoDressPackInfos.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace lark {
namespace {

using Json = nlohmann::json;

// Its members see each other whatever their order, which the nested records need.
struct Reader {
    // Absent and null fields leave the default in place. On a record that is not an object, find
    // returns end, so a list or a number where a record belongs changes nothing and throws
    // nothing.
    template <class T>
    static void Field(const Json& record, const char* name, T& field) {
        const auto found = record.find(name);
        if (found != record.end() && !found->is_null()) Read(*found, field);
    }

    static void Read(const Json& json, std::string& text) {
        if (json.is_string()) text = json.get<std::string>();
    }
    static void Read(const Json& json, bool& flag) {
        if (json.is_boolean()) flag = json.get<bool>();
    }
    // The bounds apply while the value is still a double, because converting one beyond float's
    // range is undefined. 1e300 is stored as 1e30, which keeps the result finite.
    static void Read(const Json& json, float& number) {
        if (json.is_number()) number = float(std::clamp(json.get<double>(), -1e30, 1e30));
    }
    // A mask may be written signed or unsigned.
    template <std::integral T>
    static void Read(const Json& json, T& number) {
        // The cast keeps the low bits: 4294967295 read into an int32_t becomes -1, the same 32
        // bits as a mask written signed. A number with a fraction part, even 2.0, is not an
        // integer here and is skipped.
        if (json.is_number_integer()) number = T(json.get<int64_t>());
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        if (!json.is_array()) return;
        // The element is added before it is read, so one of the wrong kind still takes its place
        // with a default value. ["a", 5, "b"] gives "a", "" and "b", and the entries of a parallel
        // array stay matched.
        for (const Json& element : json) Read(element, list.emplace_back());
    }
    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        // The optional is filled before the reading, so an empty array gives a present, empty
        // list. An absent or null field is stopped in Field and leaves the optional without a
        // value.
        Read(json, value.emplace());
    }

    // What the stored array lacks stays as it is.
    template <class Row>
    static void ReadRow(const Json& json, Row& row, size_t length) {
        // Both lengths bound the loop: a longer array has its surplus ignored, and a shorter one
        // such as [1, 2] sets only x and y of a vector.
        for (size_t i = 0; json.is_array() && i < std::min(length, json.size()); ++i) Read(json[i], row[i]);
    }
    static void Read(const Json& json, Vec3& vector) { ReadRow(json, vector, 3); }
    static void Read(const Json& json, Vec4& vector) { ReadRow(json, vector, 4); }
    template <size_t Length>
    static void Read(const Json& json, std::array<uint8_t, Length>& bytes) {
        ReadRow(json, bytes, Length);
    }
    static void Read(const Json& json, Color32& color) {
        // Starts as opaque black, so a colour stored with three numbers gets full alpha: [255, 0,
        // 0] reads as 255, 0, 0, 255.
        std::array<uint8_t, 4> bytes{0, 0, 0, 255};
        Read(json, bytes);
        color = {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    // Drops the tail of the longer list, so that an index valid in one is valid in the other.
    // Three names with two values leave two of each. The code that walks these pairs later takes
    // the length of one list for both.
    template <class First, class Second>
    static void CutToShorter(First& first, Second& second) {
        const size_t length = std::min(first.size(), second.size());
        first.resize(length);
        second.resize(length);
    }

    static void Read(const Json& json, ZimoDressGlobalItemInfo& info) {
        Field(json, "id", info.id);
        Field(json, "name", info.name);
        Field(json, "version", info.version);
        Field(json, "path", info.path);
        Field(json, "embedded", info.embedded);
    }

    static void Read(const Json& json, ZimoDressGlobalCatetoryInfo& info) {
        Field(json, "name", info.name);
        Field(json, "weight", info.weight);
        Field(json, "linkedSlot", info.linkedSlot);
        Field(json, "focusPos", info.focusPos);
        Field(json, "focusScale", info.focusScale);
        if (info.focusScale <= 0) info.focusScale = 1;  // the scenes divide by it
        Field(json, "focusAngle", info.focusAngle);
        Field(json, "specAnims", info.specAnims);
        Field(json, "optionalProbability", info.optionalProbability);
    }

    // Also serves ZimoDressSkinItemInfo, which has no overload of its own and adds no fields: it
    // converts to this base.
    static void Read(const Json& json, ZimoDressIconItemInfo& info) {
        Field(json, "name", info.name);
        Field(json, "icon", info.icon);
        Field(json, "iconInUiAtlas", info.iconInUiAtlas);
        Field(json, "isBasic", info.isBasic);
    }

    static void Read(const Json& json, ZimoDressStyleItemInfo& info) {
        // The cast picks the overload for the base. Without it the call would resolve to this same
        // function and recurse without end.
        Read(json, static_cast<ZimoDressIconItemInfo&>(info));
        Field(json, "id", info.id);
        Field(json, "category", info.category);
        Field(json, "modelPack", info.modelPack);
        Field(json, "modelItem", info.modelItem);
        Field(json, "inSuits", info.inSuits);
        Field(json, "specAnims", info.specAnims);
        Field(json, "addiAnim", info.addiAnim);
    }

    static void Read(const Json& json, ZimoDressSlotItemInfo& info) {
        Field(json, "name", info.name);
        Field(json, "slotMaskCode", info.slotMaskCode);
        // Has a fixed 32 entries. Places that the stored array does not reach keep layer mask 0,
        // which conflicts with nothing.
        Field(json, "slotLayerMaskCodes", info.slotLayerMaskCodes);
    }

    static void Read(const Json& json, ZimoDressMaterialPropertyInfo& info) {
        Field(json, "texturePropertys", info.texturePropertys);
        Field(json, "textures", info.textures);
        Field(json, "textureAnisoLevels", info.textureAnisoLevels);
        Field(json, "colorePropertys", info.colorePropertys);
        Field(json, "coloreValues", info.coloreValues);
        Field(json, "floatPropertys", info.floatPropertys);
        Field(json, "floatValues", info.floatValues);
        // The pairs are cut before the filtering levels are fitted, since those follow the final
        // number of textures. With three textures and the single level 4, the levels become 4, 1,
        // 1; surplus levels are dropped.
        CutToShorter(info.texturePropertys, info.textures);
        CutToShorter(info.colorePropertys, info.coloreValues);
        CutToShorter(info.floatPropertys, info.floatValues);
        // A filtering level that is left out is no reason to lose the texture.
        info.textureAnisoLevels.resize(info.textures.size(), 1);
    }

    static void Read(const Json& json, ZimoDressMaterialInfo& info) {
        Field(json, "shaderName", info.shaderName);
        Field(json, "commonPropertyInfo", info.commonPropertyInfo);
        Field(json, "skinNames", info.skinNames);
        // Without skin names the property infos could not be looked up, so they stay unread and
        // empty. The return also guards the dereference below.
        if (!info.skinNames) return;
        Field(json, "skinPropertyInfos", info.skinPropertyInfos);
        CutToShorter(*info.skinNames, info.skinPropertyInfos);
    }

    static void Read(const Json& json, ZimoDressModelItemInfo& info) {
        Field(json, "name", info.name);
        Field(json, "assetName", info.assetName);
        Field(json, "materialInfos", info.materialInfos);
    }

    static void Read(const Json& json, ZimoDressModelAssetInfo& info) {
        Field(json, "name", info.name);
        Field(json, "linkedAsset", info.linkedAsset);
        Field(json, "linkedSlot", info.linkedSlot);
        Field(json, "isAdditional", info.isAdditional);
        Field(json, "OffsetLinkAsset", info.OffsetLinkAsset);
        // Offsets mean something only beside the names they belong to, so they are read after them
        // and skipped when the names are absent.
        if (!info.OffsetLinkAsset) return;
        Field(json, "Offsets", info.Offsets);
        CutToShorter(*info.OffsetLinkAsset, info.Offsets);
    }

    static void Read(const Json& json, ZimoDressGlobalInfo& info) {
        Field(json, "stylePackBaseUrl", info.stylePackBaseUrl);
        Field(json, "stylePackInfos", info.stylePackInfos);
        Field(json, "modelPackBaseUrl", info.modelPackBaseUrl);
        Field(json, "modelPackInfos", info.modelPackInfos);
        Field(json, "skinPackBaseUrl", info.skinPackBaseUrl);
        Field(json, "skinPackInfos", info.skinPackInfos);
        Field(json, "slotPackBaseUrl", info.slotPackBaseUrl);
        Field(json, "slotPackInfos", info.slotPackInfos);
        Field(json, "bgBaseUrl", info.bgBaseUrl);
        Field(json, "bgInfos", info.bgInfos);
        Field(json, "categoryInfos", info.categoryInfos);
    }

    static void Read(const Json& json, ZimoDressStylePackInfo& info) {
        Field(json, "iconAtlases", info.iconAtlases);
        Field(json, "items", info.items);
        Field(json, "prioBgs", info.prioBgs);
        Field(json, "modelPacks", info.modelPacks);
    }

    static void Read(const Json& json, ZimoDressSkinPackInfo& info) {
        Field(json, "iconAtlases", info.iconAtlases);
        Field(json, "items", info.items);
    }

    static void Read(const Json& json, ZimoDressSlotPackInfo& info) { Field(json, "items", info.items); }

    static void Read(const Json& json, ZimoDressModelPackInfo& info) {
        Field(json, "items", info.items);
        Field(json, "assets", info.assets);
    }
};

// The last argument turns exceptions off: malformed text gives a discarded value, which is not an
// object. Field then finds nothing in it, and the result keeps its defaults.
Json FieldsOf(const DataAsset& data) { return Json::parse(data.fields, nullptr, false); }

// Gives null when the asset's type is another one. Otherwise the caller gets an info even if the
// JSON is broken, with its name set and its other fields at their defaults.
template <class Info>
std::unique_ptr<ZimoDressPackInfoBase> ReadIfOfKind(const DataAsset& data) {
    auto info = std::make_unique<Info>();
    // The info is made before this check because it supplies the type name to compare with.
    if (data.type != info->TypeName()) return nullptr;
    // The pack's name comes from the asset; the pack readers above take no "name" field that could
    // replace it.
    info->name = data.Name();
    Reader::Read(FieldsOf(data), *info);
    return info;
}

}  // namespace

// Returns null for an asset that is no data asset or whose type matches none of the five kinds.
// The caller owns the result.
std::unique_ptr<ZimoDressPackInfoBase> ZimoDressPackInfoBase::FromAsset(const Asset& asset) {
    const auto* data = dynamic_cast<const DataAsset*>(&asset);
    if (!data) return nullptr;
    // Tries the kinds in turn until one accepts the type. A new kind of pack needs an entry here
    // as well as a Read overload, or its assets give null.
    for (const auto read :
         {ReadIfOfKind<ZimoDressGlobalInfo>, ReadIfOfKind<ZimoDressStylePackInfo>, ReadIfOfKind<ZimoDressSkinPackInfo>,
          ReadIfOfKind<ZimoDressSlotPackInfo>, ReadIfOfKind<ZimoDressModelPackInfo>}) {
        if (auto info = read(*data)) return info;
    }
    return nullptr;
}

// Builds a holder only when the asset has the right type, a model and a mesh in it; otherwise the
// result is null, and nothing has been created by then.
std::shared_ptr<ZimoDressModelHolder> ZimoDressModelHolder::FromAsset(const Asset& asset) {
    const auto* data = dynamic_cast<const DataAsset*>(&asset);
    if (!data || data->type != "ZimoDressModelHolder" || !data->model) return nullptr;
    const std::shared_ptr<Mesh> mesh = data->model->FirstMesh();
    if (!mesh) return nullptr;

    auto holder = std::make_shared<ZimoDressModelHolder>();
    // Only this one field is wanted, so Field is called directly. Bone names that are missing or
    // not an array leave the holder's list as it was constructed.
    Reader::Field(FieldsOf(*data), "boneNames", holder->boneNames);
    // The lambda captures the shared pointer by value, so it holds its own share of the mesh and
    // does not refer to this function's local.
    holder->model =
        MakeTemplate(data->Name(), [mesh](SceneObject& root) { root.Add<SkinnedMeshRenderer>().SetMesh(mesh); });
    return holder;
}

}  // namespace lark
