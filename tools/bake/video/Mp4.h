// Turns pictures and sound into the bytes of an MP4 file (H.264 and AAC).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Image.h"

namespace lark::bake {

struct Movie {
    float seconds = 1;
    std::function<Image(float seconds)> picture;  // all of one size, with even sides
    std::vector<float> sound;                     // one channel at the Mixer's rate, or none
    int fps = 25;
};

// Throws when it fails.
std::string EncodeMp4(const Movie& movie);

}  // namespace lark::bake
