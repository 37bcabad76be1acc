// Chains and cords that hang on her: they fall onto her skin and rest on it along a smooth curve, wherever the body
// beneath them steps or bulges.
#pragma once

#include <functional>
#include <vector>

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

// Her skin from the chest to under the chin in the bind pose, for laying things on.
class NeckSkin {
public:
    struct Nearest {
        Vec3 point;
        Vec3 out;        // the skin's outward normal there
        float distance;  // signed: negative inside her
    };

    static const NeckSkin& Get();
    Nearest NearestTo(Vec3 p) const;

private:
    NeckSkin();
    Shape mSkin;
};

// A closed chain laid on her along the loop through `chain`, `standOff(p)` out from her skin, smoothed where her skin
// has an edge. Symmetric when `chain` runs from the nape round her right side and back round her left.
std::vector<Vec3> LaidOnHer(std::vector<Vec3> chain, const std::function<float(Vec3)>& standOff);

// A thin band along a closed loop, lying flat on the skin beneath it, with v counting `links` along it.
Shape LaidBand(const std::vector<Vec3>& loop, float width, Vec3 color, float links);

// The largest angle in degrees between neighbouring steps of a closed loop.
float SharpestBend(const std::vector<Vec3>& loop);

}  // namespace lark::bake
