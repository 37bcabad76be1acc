/*
 * Renders the slider's strip once, in Read, and answers each colour lookup from those texels.
 */
#include "bake/studio/SliderPalette.h"

#include "bake/core/Svg.h"

namespace lark::bake {

SliderPalette SliderPalette::Read(const std::filesystem::path& content) {
    SliderPalette palette;
    palette.mStrip =
        Svg::FromFile(content / "atlases/uiatlas_moravel2_dressup/quarn_dressup_ui_biansetiao1.svg").Render(40, 380);
    return palette;
}

Vec3 SliderPalette::At(float value) const {
    // At a value of 1 the product is 380, one past the last row, so the clamp brings it back to
    // 379.
    const int row = std::clamp(int(value * mStrip.height), 0, mStrip.height - 1);
    const Color32 texel = mStrip.At(mStrip.width / 2, row);
    return Vec3(texel.r, texel.g, texel.b) / 255.f;
}

}  // namespace lark::bake
