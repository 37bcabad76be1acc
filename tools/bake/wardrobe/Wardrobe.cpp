/*
 * Builds the wardrobe from its tables and makes meshes from its items. Read loads the slots first,
 * because categories and items are checked against them, then makes the items of each category in
 * turn. MakeItem joins the pieces of a design and passes their pictures to Register, which keeps
 * one shared map of pictures by name for all items. The lookups search by item name, which Read
 * keeps unique across categories. Shapes stay unbuilt functions until MeshOf calls them.
 */
#include "bake/wardrobe/Wardrobe.h"

#include <set>

#include "bake/core/Files.h"
#include "bake/core/Svg.h"
#include "bake/doll/figure/Face.h"
#include "bake/doll/mesh/DollModel.h"
#include "bake/doll/mesh/Levels.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

// Layers that lie closer than this to another keep their own triangles at every level. A level's error is measured at
// rest, and where a joint bends, skinning carries the long triangles of a coarser level further off the surface, by
// more than the room between her skin and the tightest layers.
constexpr float kCloseLayers = .002f;

// Only neighbours with equal finishes are joined, so the order of the pieces stands: finishes A,
// A, B, A give three pieces.
std::vector<Piece> Joined(const std::vector<Piece>& pieces) {
    std::vector<Piece> joined;
    for (const Piece& piece : pieces) {
        if (joined.empty() || joined.back().finish != piece.finish) {
            joined.push_back(piece);
            continue;
        }
        // Both functions are copied into the new one before it replaces the first. A reference to
        // joined.back().shape would make the new function call itself without end.
        joined.back().shape = [first = joined.back().shape, second = piece.shape] { return first() += second(); };
    }
    return joined;
}

// The try covers the whole body, so that an error in a drawing is thrown again with the table and
// line of the row that asked for it.
void PasteFragments(Picture& picture, const Row& row, const Wardrobe& wardrobe) try {
    picture.svg = Svg::FromText(picture.svg, wardrobe.folder / "art").Text();
} catch (const std::exception& error) {
    row.Fail(error.what());
}

void Register(Picture& picture, const Row& row, Wardrobe& wardrobe) {
    // Fragments go in before the comparisons below, which must see the whole drawing.
    PasteFragments(picture, row, wardrobe);
    if (picture.name.empty()) {
        // An unnamed picture that matches a known one becomes a copy of it, name included, so both
        // items share one texture.
        const auto twin = std::ranges::find_if(wardrobe.pictures, [&](const auto& known) {
            return known.second.svg == picture.svg && known.second.repeats == picture.repeats &&
                   known.second.rowMeans == picture.rowMeans;
        });
        if (twin != wardrobe.pictures.end()) {
            picture = twin->second;
            return;
        }
        picture.name = row.Name();
        // For a row named "rose", the names tried are "rose", "rose_2", "rose_3" and so on.
        for (int i = 2; wardrobe.pictures.contains(picture.name); ++i)
            picture.name = row.Name() + "_" + std::to_string(i);
    }
    // try_emplace leaves a known picture as it is and returns it, so repeating a name is fine as
    // long as the pictures are equal.
    if (wardrobe.pictures.try_emplace(picture.name, picture).first->second != picture)
        row.Fail("has a picture \"" + picture.name + "\" that differs from another of that name");
}

WardrobeItem MakeItem(const Row& row, const Row& category, Wardrobe& wardrobe) {
    WardrobeItem item{row, row.Text("icon", category.Text("icon_prefix", "") + row.Name()), MakeDesign(row)};
    if (item.icon == "none") item.icon.clear();
    item.design.pieces = Joined(item.design.pieces);
    // Register works on the piece's own picture, so the final name and drawing end up in the item
    // as well as in the shared map.
    for (Piece& piece : item.design.pieces)
        for (auto& [property, picture] : piece.finish.textures) Register(picture, row, wardrobe);
    // The icon's drawing is completed but not registered, so it does not join the wardrobe's
    // pictures.
    if (item.design.icon) PasteFragments(*item.design.icon, row, wardrobe);
    return item;
}

void CheckSlot(const Row& row, const Wardrobe& wardrobe) {
    if (row.Has("slot") && std::ranges::find(wardrobe.slots, row.Text("slot"), &Row::Name) == wardrobe.slots.end())
        row.Fail("names an unknown slot");
}

}  // namespace

bool WardrobeCategory::HasIcons() const {
    return std::ranges::any_of(items, [](const WardrobeItem& item) { return !item.icon.empty(); });
}

Wardrobe Wardrobe::Read(const fs::path& folder) {
    Wardrobe wardrobe{
        .folder = folder, .slots = ReadTable(folder / "slots.ini"), .skins = ReadTable(folder / "skins.ini")};
    std::set<std::string> names;
    for (const Row& row : ReadTable(folder / "categories.ini")) {
        CheckSlot(row, wardrobe);
        // The reference holds for this turn of the loop, since nothing else is added to the
        // categories before the next one.
        WardrobeCategory& category = wardrobe.categories.emplace_back(WardrobeCategory{row});
        const fs::path table = folder / row.Text("pack") / (row.Name() + ".ini");
        // A category without a table stays in the wardrobe, with no items.
        if (!fs::exists(table)) continue;
        for (const Row& itemRow : ReadTable(table)) {
            // The set outlives the loop over categories, so two items may not share a name even in
            // different categories. FindItem relies on this, as it returns the first match.
            if (!names.insert(itemRow.Name()).second) itemRow.Fail("has the name of another item");
            CheckSlot(itemRow, wardrobe);
            category.items.push_back(MakeItem(itemRow, row, wardrobe));
        }
    }
    return wardrobe;
}

const WardrobeItem* Wardrobe::FindItem(const std::string& name) const {
    for (const WardrobeCategory& category : categories)
        for (const WardrobeItem& item : category.items)
            if (item.Name() == name) return &item;
    return nullptr;
}

const WardrobeItem& Wardrobe::Item(const std::string& name) const {
    if (const WardrobeItem* item = FindItem(name)) return *item;
    throw std::runtime_error("the wardrobe has no item \"" + name + "\"");
}

const WardrobeCategory& Wardrobe::CategoryOf(const WardrobeItem& item) const {
    // Items are matched by name and not by address, so a copy of an item finds its category too.
    for (const WardrobeCategory& category : categories)
        if (std::ranges::find(category.items, item.Name(), &WardrobeItem::Name) != category.items.end())
            return category;
    item.row.Fail("is in no category");
}

std::string Wardrobe::SlotOf(const WardrobeItem& item) const {
    // The item's own slot wins over its category's. The category is looked up either way, so an
    // item that is in none throws even if it names a slot.
    return item.row.Text("slot", CategoryOf(item).row.Text("slot", ""));
}

std::shared_ptr<Mesh> MeshOf(const WardrobeItem& item) {
    std::vector<Shape> shapes;
    for (const Piece& piece : item.design.pieces) shapes.push_back(piece.shape());
    auto mesh = SkinnedMesh(item.Name(), shapes);
    if (item.design.morphs == Design::Morphs::Face) AddFaceMorphs(*mesh, 0, FaceMorph::kCount);
    if (item.design.morphs == Design::Morphs::Eyes) AddFaceMorphs(*mesh, FaceMorph::EyesUp, 4);
    return mesh;
}

std::shared_ptr<Mesh> LeveledMeshOf(const WardrobeItem& item) {
    auto mesh = MeshOf(item);
    std::vector<float> mostErrors;
    // There is one limit for each piece, in the order in which MeshOf adds the shapes. A piece
    // with a gap of .0015 gets 0, which allows no error, and one with .002 or more gets no limit.
    for (const Piece& piece : item.design.pieces)
        mostErrors.push_back(piece.closestLayer < kCloseLayers ? 0 : INFINITY);
    AddLevels(*mesh, mostErrors);
    return mesh;
}

}  // namespace lark::bake
