// A picture that can be drawn. It keeps its pixels, so they can always be read and changed.
//
// A texture loaded from the shipped files is decoded by worker threads: until they are done it has its size, is not
// ready to draw, and any look at its pixels waits for them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Image.h"

namespace lark {

class GpuTexture;
struct DecodingPicture;

class Texture : public Asset {
public:
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Image image, std::string name = {});
    Texture(std::shared_ptr<DecodingPicture> decoding, glm::ivec2 size, std::string name);
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;
    static std::shared_ptr<Texture> LoadResource(const std::string& name);
    // A copy of a picture that nobody writes, made by a worker; until it is done, it is still decoding.
    static std::shared_ptr<Texture> CopiedByWorker(const std::shared_ptr<Texture>& source);

    int Width() const { return mDecoding ? mDecodingSize.x : mImage.width; }
    int Height() const { return mDecoding ? mDecodingSize.y : mImage.height; }

    // Whether its pixels are there, so that drawing it waits for nothing. A headless clock waits here and says yes.
    bool IsReady() const;
    const Image& Pixels() const;
    // The coordinates are clamped to the texture.
    Color Pixel(int x, int y) const;

    // Changes show once they are applied: all of them, or those within a block of texels.
    Image& EditPixels();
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
    void Settle() const;

    mutable Image mImage;
    mutable std::shared_ptr<DecodingPicture> mDecoding;  // until its pixels are in mImage
    glm::ivec2 mDecodingSize{0};
    mutable std::optional<bool> mOpaque;  // none until asked
};

using TextureRef = std::shared_ptr<Texture>;

// Whether pictures that were asked for are still being decoded. A headless clock waits for them and says no.
bool PicturesAreDecoding();

}  // namespace lark
