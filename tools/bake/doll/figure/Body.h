// The doll's body from the neck down.
#pragma once

#include <array>

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

// One closed, weighted skin with fingers. Its texture is a front projection, 0.25 square, of her trunk.
Shape BodyShape();

// A finger of her right hand in the bind pose, from the wrist: a core from its root to its tip, and a radius across
// it that ends in a dome.
struct FingerForm {
    Vec3 root, direction;
    float length, radius;

    Vec3 Core(float t) const;  // in the doll's space, t from 0 at the root to 1 at the tip
    float Radius(float t) const;
};

constexpr int kFingers = 5;  // the thumb last
const std::array<FingerForm, kFingers>& FingerForms();

// The thumb and fingers of her right hand, `grow` thicker than they are; gloves are cut from these.
Shape FingerShapes(float grow = 0);

}  // namespace lark::bake
