// How the main level stacks what it shows, from back to front, and the colours that all scenes share.
//
//   kBehindLayer   UI behind the heroine, such as the town
//   the rest       the main camera: backdrop, heroine, props and venues
//   kUiLayer       each scene's UI, in panels below kHintDepth; over it the gesture hints and the app shelf
//   kScreenLayer   the screen mask, and over it the popups
//   kCurtainLayer  the curtain between two scenes
//
// The UI layers share one space, so any part of a scene's UI can be put on another of them.
#pragma once

#include "engine/scene/SceneObject.h"

namespace lark {

inline constexpr int kBehindLayer = 8;
inline constexpr int kScreenLayer = 9;
inline constexpr int kCurtainLayer = 10;

// Panel depths.
inline constexpr int kCornerDepth = 30;
inline constexpr int kHintDepth = 40;
inline constexpr int kPopupDepth = 50;

// In front of her nose in a close-up.
inline const Vec3 kPropRootPosition{-.05f, .125f, .5f};
// A UI unit at that distance, in the world's units.
inline constexpr float kPropUnit = 1 / 1272.f;

inline constexpr const char* kCommonAtlas = "common";

namespace Palette {
inline constexpr Color Plum = Color::Hex(0x56307c);
inline constexpr Color Raspberry = Color::Hex(0xe23d86);
inline constexpr Color Rose = Color::Hex(0xffb3d1);
inline constexpr Color Gold = Color::Hex(0xffd766);
inline constexpr Color Cream = Color::Hex(0xfff6e3);
inline constexpr Color Mint = Color::Hex(0xa5efd8);
inline constexpr Color Lilac = Color::Hex(0xcdb4ff);
}  // namespace Palette

}  // namespace lark
