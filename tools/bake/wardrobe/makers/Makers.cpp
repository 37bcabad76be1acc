/*
 * Turns a row into a Design by finding its "maker" text in a fixed table of names and calling the
 * function beside it. A maker that is declared in the header but has no entry in the table cannot
 * be reached from a row.
 */
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

struct Maker {
    std::string_view name;
    Design (*make)(const Row&);
};

// clang-format off
constexpr Maker kMakers[] = {
    {"body", MakeBody},
    {"face", MakeFace},
    {"eyes", MakeEyes},
    {"lashes", MakeLashes},
    {"brows", MakeBrows},
    {"face_painting", MakeFacePainting},
    {"paint", MakePaint},
    {"spa_product", MakeSpaProduct},
    {"hair", MakeHair},
    {"spa_towel", MakeSpaTowel},
    {"dress", MakeDress},
    {"top", MakeTop},
    {"skirt", MakeSkirt},
    {"trousers", MakeTrousers},
    {"stockings", MakeStockings},
    {"shoes", MakeShoes},
    {"costume", MakeCostume},
    {"headwear", MakeHeadwear},
    {"mask", MakeMask},
    {"glasses", MakeGlasses},
    {"earrings", MakeEarrings},
    {"necklace", MakeNecklace},
    {"wrap", MakeWrap},
    {"gloves", MakeGloves},
    {"wings", MakeWings},
};
// clang-format on

}  // namespace

Design MakeDesign(const Row& row) {
    const auto maker = std::ranges::find(kMakers, row.Text("maker"), &Maker::name);
    // The next line relies on Fail not returning: without a match, maker points one past the
    // table's end.
    if (maker == std::end(kMakers)) row.Fail("names an unknown maker");
    return maker->make(row);
}

}  // namespace lark::bake
