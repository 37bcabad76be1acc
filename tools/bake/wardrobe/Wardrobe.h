// Everything that the tables in content/wardrobe describe. The jobs that bake it share one.
#pragma once

#include "bake/wardrobe/Design.h"
#include "engine/assets/Model.h"

namespace lark::bake {

struct WardrobeItem {
    Row row;
    std::string icon;  // empty for none
    Design design;     // its pieces are its sub-meshes, and its pictures are named and whole

    const std::string& Name() const { return row.Name(); }
};

struct WardrobeCategory {
    Row row;
    std::vector<WardrobeItem> items;

    const std::string& Name() const { return row.Name(); }
    bool HasIcons() const;
    std::string AtlasName() const { return "icons_" + Name(); }
};

struct Wardrobe {
    // Throws, naming the table and the line, when a row is unsound.
    static Wardrobe Read(const std::filesystem::path& folder);

    const WardrobeItem* FindItem(const std::string& name) const;
    // Both throw when there is none.
    const WardrobeItem& Item(const std::string& name) const;
    const WardrobeCategory& CategoryOf(const WardrobeItem& item) const;

    // The name of the slot that the item takes; empty for none.
    std::string SlotOf(const WardrobeItem& item) const;

    std::filesystem::path folder;
    std::vector<WardrobeCategory> categories;
    std::vector<Row> slots, skins;
    std::map<std::string, Picture> pictures;  // by name
};

std::shared_ptr<Mesh> MeshOf(const WardrobeItem& item);
// The item's mesh with the levels of detail that it ships with.
std::shared_ptr<Mesh> LeveledMeshOf(const WardrobeItem& item);

}  // namespace lark::bake
