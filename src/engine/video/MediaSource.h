// Where moving pictures come from.
#pragma once

#include <string>

namespace lark {

struct MediaSource {
    std::string path;
    bool isCamera = false;
    // What a camera is asked for; it answers with the nearest that it has.
    int width = 640, height = 480, fps = 30;
};

}  // namespace lark
