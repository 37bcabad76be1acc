// The head's skin with its ears, eyelids and mouth, and the morph channels that reshape it.
#pragma once

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

// In face units, and weighted.
Shape FaceShape();

// How the skin at a point of the face moves with the jaw, the mouth's corners and the brows, so that whatever lies
// on it moves along. In face units.
Weights SkinWeights(Vec3 p);

// The face's channels, in the order that the game numbers them. Eyes and lashes carry the four from EyesUp.
struct FaceMorph {
    enum Id : int {
        FaceBig,
        FaceLittle,
        EyesUp,
        EyesDown,
        EyesWide,
        EyesNarrow,
        NoseDown,
        NoseUp,
        NoseWide,
        NoseNarrow,
        NoseHigh,
        NoseLow,
        LipsThick,
        LipsThin,
        MouthWide,
        MouthNarrow,
        ChinLong,
        ChinShort,
        kCount
    };
};

const char* NameOfMorph(int morph);

// How far the morph moves the point; both in face units.
Vec3 MorphOffset(int morph, Vec3 p);

}  // namespace lark::bake
