#include "bake/wardrobe/makers/FacePicture.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

Design LayerOnFace(const Row& row, const std::string& property, Picture picture) {
    picture.name = row.Name();
    return {.pieces = {{{"Doll/Face", {{property, picture}}}}}, .addedTo = "face"};
}

// The row's "art" on the left and the right, or just once if it says `mirror = no`.
std::string ArtOf(const Row& row) {
    const std::string art = R"(<g id="art">)" + Fragment("face/" + row.Text("art"), row) + "</g>";
    return row.Text("mirror", "yes") == "no" ? art : art + R"svg(<use href="#art" transform="scale(-1 1)"/>)svg";
}

}  // namespace

// The shader knows this strip of the forehead.
Design MakeBrows(const Row& row) {
    Picture brows = Drawn(768, 192, "-256 -192 512 128", R"svg(<g transform="scale(-1 -1)">)svg" + ArtOf(row) + "</g>");
    brows.mipmaps = true;
    return LayerOnFace(row, "_BrowTex", brows);
}

Design MakeFacePainting(const Row& row) {
    Picture painting = FacePicture(ArtOf(row));
    painting.mipmaps = true;
    return LayerOnFace(row, "_PaintingTex", painting);
}

// The game never puts these on: it paints with their texture.
Design MakePaint(const Row& row) { return LayerOnFace(row, "_PatternTex", FacePicture(ArtOf(row))); }

// The spa shows a step only if its category has an item with an icon.
Design MakeSpaProduct(const Row& row) {
    return {.pieces = {{{"Doll/Face"}}},
            .addedTo = "face",
            .icon = Drawn(96, 96, "0 0 96 96", Fragment("products/jar", row))};
}

}  // namespace lark::bake
