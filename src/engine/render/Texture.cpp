#include "engine/render/Texture.h"

#include "engine/assets/Resources.h"
#include "engine/render/gpu/GpuTexture.h"

namespace lark {

TextureRef Texture::LoadResource(const std::string& name) {
    const std::optional<std::string> bytes = Resources::Read(name, ".png");
    std::optional<Image> image = bytes ? DecodeImage(*bytes, name) : std::nullopt;
    return image ? std::make_shared<Texture>(std::move(*image), name) : nullptr;
}

Color Texture::Pixel(int x, int y) const {
    if (mImage.Empty()) return Color::Clear;
    return Color::From(mImage.At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)));
}

void Texture::Apply() { Apply(0, 0, Width(), Height()); }

void Texture::Apply(int x, int y, int width, int height) {
    mOpaque.reset();
    if (gpu) gpu->Invalidate({{x, y}, {x + width, y + height}});
}

bool Texture::IsOpaque() const {
    if (!mOpaque) mOpaque = std::ranges::all_of(mImage.pixels, [](Color32 pixel) { return pixel.a == 255; });
    return *mOpaque;
}

}  // namespace lark
