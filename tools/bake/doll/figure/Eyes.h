// The eyes: thin layers that float just above the skin. All are in face units, weighted, and cover both eyes.
#pragma once

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

// The edges of her right eye, from the inner corner (0) to the outer (1).
Vec2 UpperLidEdge(float along);
Vec2 LowerLidEdge(float along);

// White and iris. Their texture is 180 face units square, centred on the pupil.
Shape EyeShapes();

// The skin above each eye, which a blink draws down over it together with its make-up.
Shape EyelidShapes();

struct LashStyle {
    int count = 3;
    float from = .67f;  // where along the lid the innermost lash grows
    float length = 34;
    float width = 13;
    float line = 1;  // the weight of the lash line
    int lowerCount = 0;
    float lowerLength = 14;  // in face units; longer lashes below are broader at the root too
    Vec3 tipColor = Hue(0x35182a);
    float curl = 0;   // how far the tips turn further up, from 0 to 1
    float flick = 0;  // how far the lash line sweeps up past the outer corner, in face units
};
Shape LashShapes(const LashStyle& style);

}  // namespace lark::bake
