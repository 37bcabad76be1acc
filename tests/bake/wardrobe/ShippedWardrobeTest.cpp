// The baked wardrobe, read as the game reads it.

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "core/GameData.h"
#include "dress/packs/ZimoDressModelHolder.h"
#include "dress/packs/ZimoDressPackInfos.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Model.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/system/Files.h"
#include "engine/ui/Atlas.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

// Reads the baked bundles through the engine's own asset classes and checks that they fit
// together. The fixture's constructor follows each style to its model, asset and slot and joins
// the four into one list of items, which the tests then walk. Bundles are loaded through one cache
// keyed by path, and the first test also uses that cache as the record of which files are referred
// to. A broken link throws from the lookup or the loader, so it fails the running test without an
// expectation of its own.
template <class Info>
const Info& Named(const std::vector<Info>& infos, const std::string& name) {
    // The first match wins, and the result refers into the given list, so a caller whose list is
    // short-lived has to copy it.
    const auto found = std::ranges::find(infos, name, &Info::name);
    if (found == infos.end()) throw std::runtime_error("nothing is named \"" + name + "\"");
    return *found;
}

size_t TrianglesOf(const Mesh& mesh) {
    size_t count = 0;
    for (const auto& indices : mesh.subMeshes) count += indices.size() / 3;
    return count;
}

// The foremost point of the mesh that shows that place of its texture.
std::optional<Vec3> PointAtUv(const Mesh& mesh, Vec2 uv) {
    std::optional<Vec3> foremost;
    // Only the first submesh is searched.
    const auto& indices = mesh.subMeshes[0];
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                     &c = mesh.vertices[indices[i + 2]];
        // The columns are the triangle's two edges in the texture, so the solution is the shares
        // of b and c, and a has the rest. With a at (0, 0), b at (1, 0) and c at (0, 1), the place
        // (.25, .5) gives shares of .25 and .5, which leave .25 for a.
        const Vec2 share = inverse(glm::mat2(b.uv - a.uv, c.uv - a.uv)) * (uv - a.uv);
        // Asked as a negation because a triangle without area in the texture yields shares that
        // are not numbers: every comparison with them is false, so it is skipped. The small
        // tolerance keeps a place on an edge from falling between two neighbours.
        if (!(share.x >= -1e-4f && share.y >= -1e-4f && share.x + share.y <= 1.0001f)) continue;
        const Vec3 point = a.position + (b.position - a.position) * share.x + (c.position - a.position) * share.y;
        if (!foremost || point.z > foremost->z) foremost = point;
    }
    return foremost;
}

// Whether the segment from `a` to `b` passes through the triangle.
bool Crosses(Vec3 a, Vec3 b, const std::array<Vec3, 3>& triangle) {
    // `along` keeps its full length, so t runs from 0 at `a` to 1 at `b`, and the last line's
    // bounds on t confine the hit to the segment.
    const Vec3 edge1 = triangle[1] - triangle[0], edge2 = triangle[2] - triangle[0], along = b - a;
    const Vec3 p = cross(along, edge2);
    const float det = dot(edge1, p);
    // A segment parallel to the triangle's plane, even one lying in it, counts as no crossing; so
    // does a triangle without area. Dividing by such a det would give meaningless shares.
    if (std::abs(det) < 1e-12f) return false;
    const Vec3 s = a - triangle[0], q = cross(s, edge1);
    const float u = dot(s, p) / det, v = dot(along, q) / det, t = dot(edge2, q) / det;
    return u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1;
}

// Corner positions of one submesh as the mesh stores them, with no bone or morph applied.
std::vector<std::array<Vec3, 3>> TrianglesOf(const Mesh& mesh, size_t subMesh) {
    std::vector<std::array<Vec3, 3>> triangles;
    const auto& indices = mesh.subMeshes[subMesh];
    for (size_t i = 0; i < indices.size(); i += 3)
        triangles.push_back({mesh.vertices[indices[i]].position, mesh.vertices[indices[i + 1]].position,
                             mesh.vertices[indices[i + 2]].position});
    return triangles;
}

class ShippedWardrobe : public WorldTest {
protected:
    // Holds copies, since the model pack that two of them come from lives only for one turn of the
    // constructor's loop.
    struct Item {
        ZimoDressStyleItemInfo style;
        ZimoDressModelItemInfo model;
        ZimoDressModelAssetInfo asset;
        ZimoDressSlotItemInfo slot;
    };

    ShippedWardrobe() {
        for (const auto& entry : global.stylePackInfos)
            for (const auto& style : Pack<ZimoDressStylePackInfo>("styles/" + entry.path + ".infab").items) {
                const auto models = Pack<ZimoDressModelPackInfo>(
                    "models/" + Named(global.modelPackInfos, style.modelPack).path + ".modab");
                Item& item = items.emplace_back(Item{style, Named(models.items, style.modelItem)});
                item.asset = Named(models.assets, item.model.assetName);
                // A slot named by the asset itself goes before the one its category names. If both
                // are empty, the item keeps a default slot.
                const std::string& slot = item.asset.linkedSlot.empty()
                                              ? Named(global.categoryInfos, style.category).linkedSlot
                                              : item.asset.linkedSlot;
                if (!slot.empty()) item.slot = Named(slots.items, slot);
            }
    }

    template <class T>
    std::shared_ptr<T> Main(const std::string& path) {
        // The path is entered here even before its file is read, and has to be relative to the
        // bundle folder, as the search for left-over files compares it in that form.
        std::shared_ptr<Asset>& asset = mLoaded[path];
        if (!asset) {
            const auto bundle =
                Bundle::FromBytes(ReadFile(Shared<Paths>().Streaming() / "assetbundles" / path).value_or(""), path);
            asset = bundle ? bundle->mainAsset : nullptr;
        }
        // The cache holds plain assets, so the kind is checked at each request. Casting a null
        // asset gives null too, so one test covers both a missing bundle and a wrong kind.
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) throw std::runtime_error(path + " is missing or of the wrong kind");
        return typed;
    }

    // The cast to a reference throws if the pack is of another kind than asked for. The result is
    // a copy, independent of the asset.
    template <class Info>
    Info Pack(const std::string& path) {
        const auto info = ZimoDressPackInfoBase::FromAsset(*Main<DataAsset>(path));
        if (!info) throw std::runtime_error(path + " is no pack");
        return dynamic_cast<const Info&>(*info);
    }

    std::shared_ptr<Mesh> MeshOf(const Item& item) {
        return Main<DataAsset>("models/" + item.asset.name + ".modab")->model->FirstMesh();
    }

    // The chosen items, and the basic ones with which the game fills the slots that they leave.
    std::vector<const Item*> Refilled(std::vector<const Item*> worn) const {
        // Goes through the items in order, and each basic one added counts as worn for those after
        // it, so of two clashing basics the earlier gets the place. The pointers lead into
        // `items`, which must not grow while they are in use.
        for (const Item& basic : items) {
            const auto clashes = [&](const Item* other) { return !basic.slot.IsCompatible(&other->slot); };
            if (basic.style.isBasic && std::ranges::none_of(worn, clashes)) worn.push_back(&basic);
        }
        return worn;
    }

    // A category without items weighs 0.
    size_t Heaviest(const std::string& category) {
        size_t most = 0;
        for (const Item& item : items)
            if (item.style.category == category) most = std::max(most, TrianglesOf(*MeshOf(item)));
        return most;
    }

    void ExpectMaterialResolves(const ZimoDressMaterialInfo& info) {
        // Slashes cannot stand in the file's name: "Doll/Cloth" is looked for in
        // models/Doll_Cloth.matab.
        std::string file = info.shaderName;
        std::ranges::replace(file, '/', '_');
        const auto material = Main<Material>("models/" + file + ".matab");
        EXPECT_EQ(material->GetShader()->Name(), info.shaderName);
        for (const auto& skin : skins.items)
            for (const auto* properties : info.PropertyInfosFor(skin.name)) {
                // Called for its effects: it throws if the texture cannot be loaded, and it marks
                // the bundle as used.
                for (const std::string& texture : properties->textures) Main<Texture>("models/" + texture + ".texab");
                for (const auto* names :
                     {&properties->texturePropertys, &properties->colorePropertys, &properties->floatPropertys})
                    for (const std::string& name : *names)
                        EXPECT_TRUE(material->HasProperty(name) || name == "_PatternTex") << name;
            }
    }

    // The assertion on the holder leaves only this method; the calling test goes on with its next
    // item.
    void ExpectModelResolves(const Item& item) {
        const auto holder = ZimoDressModelHolder::FromAsset(*Main<DataAsset>("models/" + item.asset.name + ".modab"));
        ASSERT_TRUE(holder);
        const auto mesh = MeshOf(item);
        // Whole lists are compared, so the bones' order has to agree as well.
        EXPECT_EQ(holder->boneNames, mesh->boneNames);
        for (const std::string& bone : holder->boneNames) Named(heroine->nodes, bone);
        // One submesh for each material, in step: NoHairOrnamentCutsThroughHeadwear picks a
        // submesh by its material's index.
        EXPECT_EQ(mesh->subMeshes.size(), item.model.materialInfos.size());
        const std::map<std::string, size_t> morphs{{"face", 18}, {"eyecolor", 4}, {"eyelash", 4}};
        EXPECT_EQ(mesh->morphs.size(), morphs.contains(item.style.category) ? morphs.at(item.style.category) : 0);
        // The dot product adds up the four weights: .5, .3, .2 and 0 make 1 and pass, while .5,
        // .3, .18 and 0 make .98 and fail.
        EXPECT_TRUE(std::ranges::all_of(mesh->vertices, [](const Vertex& vertex) {
            return length(vertex.position) < 1 && length(vertex.normal) > .9f &&
                   std::abs(dot(vertex.weights, Vec4(1)) - 1) < .01f;
        }));
    }

    // Members are initialised in the order they are declared. The cache must come before the
    // packs, which load through it, and `global` before `slots` and `skins`, which take their
    // paths from it.
    std::map<std::string, std::shared_ptr<Asset>> mLoaded;
    const std::shared_ptr<Model> heroine = Load<Model>("heroine");
    const ZimoDressGlobalInfo global = Pack<ZimoDressGlobalInfo>("infos/global_info.infab");
    const ZimoDressSlotPackInfo slots =
        Pack<ZimoDressSlotPackInfo>("slots/" + global.slotPackInfos.at(0).path + ".infab");
    const ZimoDressSkinPackInfo skins =
        Pack<ZimoDressSkinPackInfo>("skins/" + global.skinPackInfos.at(0).path + ".infab");
    std::vector<Item> items;
};

TEST_F(ShippedWardrobe, EveryItemAndBackgroundResolvesAndNoBundleIsLeftOver) {
    for (const Item& item : items) {
        SCOPED_TRACE(item.style.name);
        for (const auto& material : item.model.materialInfos) ExpectMaterialResolves(material);
        // An additional item has no model checked for itself; it must be linked to the face
        // instead.
        if (item.asset.isAdditional)
            EXPECT_EQ(item.asset.linkedAsset, "face");
        else
            ExpectModelResolves(item);
        if (item.style.category == "face" || item.style.category == "body") continue;
        EXPECT_TRUE(Main<Atlas>("styles/" + item.style.iconInUiAtlas + ".atlab")->Find(item.style.icon));
    }
    for (const auto& background : global.bgInfos)
        for (const char* suffix : {".texab", "_1x.texab"}) Main<Texture>("bgs/" + background.path + suffix);

    // Has to come after the loops above, since a file counts as used only once the constructor or
    // one of those checks has asked for it.
    const auto folder = Shared<Paths>().Streaming() / "assetbundles";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_TRUE(entry.is_directory() || mLoaded.contains(entry.path().lexically_relative(folder))) << entry.path();
}

TEST_F(ShippedWardrobe, NoChoiceOfOneOrTwoItemsLeavesHerUndressedOrBald) {
    constexpr int kOutfitLayer = 1 << 1;
    for (const Item& first : items)
        for (const Item& second : items) {
            // Pairs with clashing slots are passed over, except an item paired with itself, which
            // stands for choosing that one alone.
            if (!first.slot.IsCompatible(&second.slot) && &first != &second) continue;
            ZimoDressSlotItemInfo covered;
            for (const Item* worn : Refilled({&first, &second})) covered.AddSlotItemInfo(&worn->slot);
            const auto layers = [&](ZimoDressSlot place) { return covered.slotLayerMaskCodes[int(place)]; };
            // Chest and waist must both be covered in the outfit layer, whose bit is 2: masks of 6
            // and 2 share it, masks of 4 and 2 do not. For hair, any layer will do.
            ASSERT_TRUE(layers(ZimoDressSlot::Chest) & layers(ZimoDressSlot::Waist) & kOutfitLayer &&
                        layers(ZimoDressSlot::Hair))
                << first.style.name << " with " << second.style.name;
        }
}

TEST_F(ShippedWardrobe, TheHeaviestOutfitsKeepToTheirTriangles) {
    size_t total = 0;
    for (const char* category : {"face", "body", "eyecolor", "eyelash", "hair"}) total += Heaviest(category);
    EXPECT_LE(total, 10'500u);
    // A suit is weighed in place of hair, without changing the running total. The subtraction
    // cannot wrap below zero, as the hair was added above.
    EXPECT_LE(total - Heaviest("hair") + Heaviest("suit"), 15'000u);
    // A dress and a top with a skirt or pants are alternatives, so only the heavier choice counts:
    // a dress of 3000 against a top of 1500 with 1000 or 1200 adds 3000, not 2700.
    total += std::max(Heaviest("dress"), Heaviest("tops") + std::max(Heaviest("skirt"), Heaviest("pants")));
    total += Heaviest("shoes");
    EXPECT_LE(total, 15'000u);
    for (const char* category : {"accessories", "earrings", "stockings", "wings", "glove"}) total += Heaviest(category);
    total += std::max(Heaviest("vmask"), Heaviest("glasses")) + std::max(Heaviest("necklace"), Heaviest("fur"));
    EXPECT_LE(total, 20'000u);
}

// Hair and headwear can be worn together, so the flowers, bows, stars and beads in her hair must stay clear of each
// tiara, crown, band and what stands on it.
TEST_F(ShippedWardrobe, NoHairOrnamentCutsThroughHeadwear) {
    const auto piecesOf = [&](const std::string& category, std::initializer_list<std::string_view> shaders) {
        std::vector<std::pair<std::string, std::vector<std::array<Vec3, 3>>>> pieces;
        for (const Item& item : items)
            if (item.style.category == category)
                for (size_t i = 0; i < item.model.materialInfos.size(); ++i)
                    if (std::ranges::find(shaders, item.model.materialInfos[i].shaderName) != shaders.end())
                        pieces.emplace_back(item.style.icon, TrianglesOf(*MeshOf(item), i));
        return pieces;
    };
    const auto ornaments = piecesOf("hair", {"Doll/Cloth"}),
               tiaras = piecesOf("accessories", {"Doll/Lace", "Doll/Cloth", "Doll/Gloss"});
    // Without these minimums the loops below would pass with nothing to compare, for instance if a
    // shader were renamed.
    ASSERT_GE(ornaments.size(), 8u);
    ASSERT_GE(tiaras.size(), 11u);
    for (const auto& [hair, ornament] : ornaments)
        for (const auto& [tiara, plate] : tiaras) {
            // Where two surfaces meet, an edge of the one or the other passes through it.
            const auto crossings = [](const auto& edges, const auto& surface) {
                int count = 0;
                for (const auto& triangle : edges)
                    for (int i : {0, 1, 2})
                        for (const auto& other : surface) count += Crosses(triangle[i], triangle[(i + 1) % 3], other);
                return count;
            };
            // Both directions are needed: a small triangle's edge can pierce a large one while no
            // edge of the large one touches the small.
            EXPECT_EQ(crossings(ornament, plate) + crossings(plate, ornament), 0) << hair << " in " << tiara;
        }
}

TEST_F(ShippedWardrobe, TheCloseUpCameraSeesEverySpaMarkOnBareSkin) {
    SceneObject& stooge = CreateObject().SetPosition({.05f, -3.15f, 0}).SetLocalScale(Vec3(6));
    const auto towel = std::ranges::find(items, "wing_001", [](const Item& item) { return item.style.icon; });
    ASSERT_NE(towel, items.end());
    // Every worn item with a model of its own becomes a collider, so whatever covers a mark can
    // stop the ray. Each child is named after its category, which the lookups of "face" below
    // depend on.
    for (const Item* item : Refilled({&*towel}))
        if (!item->asset.isAdditional) stooge.AddChild(item->style.category).Add<MeshCollider>().SetMesh(MeshOf(*item));

    GameData& data = GameData::SharedData();
    data.InitMainCharacerInfos();
    std::vector<Vec2> marks;
    for (const auto& table : {data.mRandPimplePos, data.mRandMaskMarkPos})
        marks.insert(marks.end(), table.begin(), table.end());
    for (const auto& table : {data.mRandPouchMarkPos, data.mRandconcealerMarkPos})
        marks.insert(marks.end(), table.begin(), table.end());

    // In world space, unlike the mesh: with the figure scaled by 6 and lowered by 3.15, a point
    // .5717 high in the mesh is level with the camera.
    const Vec3 camera{0, .28f, 2.212f};
    for (Vec2 mark : marks) {
        SCOPED_TRACE(testing::Message() << mark.x * 1024 << ", " << mark.y * 1024);
        const auto point = PointAtUv(*stooge.Find("face")->Get<MeshCollider>()->SharedMesh(), mark);
        ASSERT_TRUE(point);
        const Vec3 direction = normalize(stooge.TransformPoint(*point) - camera);
        EXPECT_LT(AngleBetween(direction, -kForward), 10);
        const auto hit = Raycast({camera, direction});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->Name(), "face");
        // The ray must meet the face at the mark itself, within two texels of 1024: a difference
        // of .0019 is 1.95 texels and passes, .002 is 2.05 and fails. This also catches another
        // part of the face standing in front.
        EXPECT_LT(distance(hit->uv, mark) * 1024, 2);
    }
}

}  // namespace
}  // namespace lark
