// The surface of the head, on which the face, the hair and everything worn there are modelled.
//
// All of it is in face units: one pixel of the close-up, with the origin on the head's axis at eye height.
#pragma once

#include "bake/doll/mesh/Curves.h"

namespace lark::bake {

constexpr float kFaceUnit = 1 / 6600.f;
constexpr float kEyeHeight = .5605f;  // in the doll's space
inline const Mat4 kFaceToDoll = Shift({0, kEyeHeight, 0}) * Stretch(Vec3(kFaceUnit));

constexpr float kEyeX = 116.5f;
constexpr float kChinY = -248, kCrownY = 420;
inline const Vec3 kScalpCentre{0, 50, 0};
inline const Vec3 kEarLobe{290, -78, 22};  // her right one
// The highest and the hindmost points of her right ear.
inline const Vec3 kEarTop{291, 19, 11}, kEarBack{284, -32, -26};

// A horizontal slice: its half width, and the depths of its front, its widest point and its back.
struct HeadSlice {
    float halfWidth, front, middle, back;
};
HeadSlice SliceOfHead(float y);

// The skin as seen from the front.
float FaceDepth(Vec2 p);
Vec3 FaceNormal(Vec2 p);
inline Vec3 OnFace(Vec2 p, float lift = 0) { return {p, FaceDepth(p) + lift}; }

// The face texture is a flat projection, with the centre line at texel 566 of 1024.
Vec2 FaceUv(Vec2 p);

// The point `lift` above the scalp. In degrees, `around` is 0 at the nose and 90 at +x, `up` is 90 at the crown.
// Hair lies within a lift of 60 or so.
Vec3 Scalp(float around, float up, float lift);
Vec3 ScalpTowards(Vec3 direction, float lift);

}  // namespace lark::bake
