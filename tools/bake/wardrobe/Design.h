// What a maker turns a table's row into. Every bake makes every design, so shapes and pictures stay undrawn until a
// job needs them.
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/doll/mesh/Shape.h"
#include "bake/wardrobe/Table.h"
#include "engine/assets/Image.h"

namespace lark::bake {

// A texture, as SVG that is drawn at its own width and height. Equal pictures are baked once.
struct Picture {
    std::string svg;
    bool repeats = false;
    bool mipmaps = false;
    std::string name;  // if empty, it is named after the first item that shows it
    // One texel wide: each row holds the mean of what the SVG draws across that row, its colour weighted by coverage.
    bool rowMeans = false;

    bool operator==(const Picture&) const = default;
};

// `body` drawn through `viewBox`. It may <?include?> the fragments in content/wardrobe/art.
Picture Drawn(int width, int height, const std::string& viewBox, const std::string& body);
// The same picture, reduced to the mean of each of its rows.
Picture RowMeansOf(Picture picture);
// What a picture shows, drawn.
Image Rendered(const Picture& picture);
// Each row's mean, one texel wide: its coverage, and its colour weighted by coverage.
Image RowMeans(const Image& image);
// An <?include?> of a fragment, with the row's values for its ${keys}.
std::string Fragment(const std::string& name, const Row& row);
// A colour as SVG writes it.
std::string Css(Vec3 color);

// A material. docs/wardrobe.md lists the shaders.
struct Finish {
    std::string shader = "Doll/Cloth";
    std::vector<std::pair<std::string, Picture>> textures;  // by property
    std::map<std::string, Vec4> colors;
    std::map<std::string, float> floats;
    bool takesSkinColor = false;

    bool operator==(const Finish&) const = default;
};

struct Piece {
    Finish finish;
    std::function<Shape()> shape;  // in the doll's space, weighted; called on any thread
    // How close the nearest layer worn under or over it lies, in the doll's units. A piece that lies tight over another
    // keeps its own triangles at every level of detail, so that neither of the two ever shows through the other.
    float closestLayer = INFINITY;
};

struct Design {
    enum class Morphs { None, Face, Eyes };

    std::vector<Piece> pieces;  // drawn in order; neighbours with equal finishes share a sub-mesh
    Morphs morphs = Morphs::None;
    std::string addedTo;          // the item whose material this one only adds to, having no shapes
    std::optional<Picture> icon;  // in place of a render
};

}  // namespace lark::bake
