// The body's measurements in the bind pose, from which the body and everything that fits it are cut.
#pragma once

#include <vector>

#include "bake/doll/mesh/Curves.h"

namespace lark::bake {

constexpr float kPelvisHeight = .37f;
constexpr float kWaistHeight = .42f;

// The leotard that is part of her body. A bodice that reaches above its top hides it.
constexpr float kLeotardTop = .466f;
constexpr float kLeotardHem = .302f;

// The joints of her right side.
inline const Vec3 kShoulder{.035f, .4865f, -.003f}, kElbow{.103f, .4865f, -.003f}, kWrist{.166f, .4865f, -.003f};
inline const Vec3 kHip{.0205f, .345f, 0}, kKnee{.0205f, .185f, 0}, kAnkle{.0205f, .034f, 0};

// A horizontal cross-section. Angle 0 is the front and a quarter turn is +x.
struct Oval {
    float y, halfWidth, halfDepth, z = 0;

    Vec3 At(float angle, float grow = 0) const {
        return {(halfWidth + grow) * sin(angle), y, z + (halfDepth + grow) * cos(angle)};
    }
};

Oval OvalAt(const std::vector<Oval>& rising, float y);

// The rows of the body's mesh. Tight clothes that use the same rows bend exactly as she does.
const std::vector<Oval>& TorsoRows();  // from the hips to inside the head; 20 columns
const std::vector<Oval>& LegRows();    // from the sole up, about the leg's own axis; 12 columns
const std::vector<Oval>& ArmRows();    // from the shoulder out, with y along the arm and width as height; 12 columns

// Points `grow` above the skin. The limbs are her right ones; on the arm a quarter turn is up.
Vec3 OnTorso(float angle, float y, float grow = 0);
Vec3 OnLeg(float angle, float y, float grow = 0);
Vec3 OnArm(float angle, float x, float grow = 0);

}  // namespace lark::bake
