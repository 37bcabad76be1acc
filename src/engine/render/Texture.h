// A picture that can be drawn. It keeps its pixels, so they can always be read and changed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Image.h"

namespace lark {

class GpuTexture;

class Texture : public Asset {
public:
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Image image, std::string name = {}) : Asset(std::move(name)), mImage(std::move(image)) {}
    static std::shared_ptr<Texture> LoadResource(const std::string& name);

    int Width() const { return mImage.width; }
    int Height() const { return mImage.height; }

    const Image& Pixels() const { return mImage; }
    // The coordinates are clamped to the texture.
    Color Pixel(int x, int y) const;

    // Changes show once they are applied: all of them, or those within a block of texels.
    Image& EditPixels() { return mImage; }
    void Apply();
    void Apply(int x, int y, int width, int height);

    // Whether no texel lets anything through.
    bool IsOpaque() const;

    // Set these before the texture is first drawn.
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;
    int anisoLevel = 1;  // a wish only: OpenGL ES 3.0 has no anisotropic filter

    mutable std::shared_ptr<GpuTexture> gpu;  // the renderer's

private:
    Image mImage;
    mutable std::optional<bool> mOpaque;  // none until asked
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace lark
