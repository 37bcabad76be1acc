// A face preset: its colours, its shape and what it wears. GameData owns the four of them.
#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "engine/math/Math.h"

namespace lark {

struct SelectFaceModeColor {
    float progressValue = 0;  // where the colour slider stands
    Color colorValue;         // in the presets from 0 to 255
};

struct SelectFaceModes {
    SelectFaceModeColor hairColor, skinColor;
    // Morph percentages.
    float faceLitte = 0, faceBig = 0, eyeUp = 0, eyeDown = 0, eyeWidth = 0, eyeNarrow = 0;
    float noseUp = 0, noseDown = 0, noseWidth = 0, noseNarrow = 0, noseHigh = 0, noseLow = 0;
    float mouthThick = 0, mouthThin = 0, mouthWidth = 0, mouthNarrow = 0, chinLong = 0, chinShort = 0;
    tsl::ordered_map<std::string, std::string> designDresses;  // category to icon name
};

}  // namespace lark
