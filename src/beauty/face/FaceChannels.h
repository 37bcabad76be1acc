// What the eleven face sliders stand for: two colours, and nine pairs of the face's morph channels.
#pragma once

#include <array>

#include "beauty/face/SelectFaceModes.h"

namespace lark {

inline constexpr int kHairRow = 0, kSkinRow = 1, kFirstShapeRow = 2, kFaceRowCount = 11;

// By channel. The left half of a shape slider drives the even one of its pair, the right half the odd one.
// clang-format off
inline constexpr std::array kFaceChannels{
    &SelectFaceModes::faceBig,    &SelectFaceModes::faceLitte,
    &SelectFaceModes::eyeUp,      &SelectFaceModes::eyeDown,
    &SelectFaceModes::eyeWidth,   &SelectFaceModes::eyeNarrow,
    &SelectFaceModes::noseDown,   &SelectFaceModes::noseUp,
    &SelectFaceModes::noseWidth,  &SelectFaceModes::noseNarrow,
    &SelectFaceModes::noseHigh,   &SelectFaceModes::noseLow,
    &SelectFaceModes::mouthThick, &SelectFaceModes::mouthThin,
    &SelectFaceModes::mouthWidth, &SelectFaceModes::mouthNarrow,
    &SelectFaceModes::chinLong,   &SelectFaceModes::chinShort,
};
// clang-format on

// The eyes and the lashes carry these again, from 0 on.
inline constexpr int kFirstEyeChannel = 2, kEyeChannelCount = 4;

constexpr bool IsShapeRow(int row) { return row >= kFirstShapeRow && row < kFaceRowCount; }
constexpr int LeftChannelOf(int row) { return 2 * (row - kFirstShapeRow); }

}  // namespace lark
