// The colours that the dress-up slider offers, read from the strip that the game samples them from.
#pragma once

#include <filesystem>

#include "engine/assets/Image.h"

namespace lark::bake {

class SliderPalette {
public:
    // `content` is the checkout's content folder.
    static SliderPalette Read(const std::filesystem::path& content);

    // The colour at `value`, from 0 at the slider's foot to 1 at its head, as the game reads it from the strip's
    // middle column.
    Vec3 At(float value) const;

private:
    Image mStrip;
};

}  // namespace lark::bake
