#include "engine/render/Texture.h"

#include <functional>
#include <future>

#include "engine/assets/Background.h"
#include "engine/assets/Resources.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace lark {

// Pixels on their way from a worker, read from a file or copied from another picture. The worker writes `image`
// before `done` is ready, and nothing else touches it until then.
struct DecodingPicture {
    std::function<bool(Image&)> fill;  // false where it fails, which it has logged
    Image image;                       // of the size the header gives, allocated on the main thread
    bool decoded = false;
    std::shared_future<void> done;
};

namespace {

// The pictures that are still being decoded or copied. Shared.
class PictureDecodes {
public:
    std::shared_ptr<DecodingPicture> Start(std::function<bool(Image&)> fill, glm::ivec2 size) {
        auto picture = std::make_shared<DecodingPicture>(DecodingPicture{std::move(fill), Image(size.x, size.y)});
        // The picture holds the job's future, so the job holds the picture only while it works on it; one whose texture
        // went before it began is not decoded at all.
        picture->done = Shared<Background>().Add([weak = std::weak_ptr(picture)] {
            const std::shared_ptr<DecodingPicture> held = weak.lock();
            if (!held) return;
            held->decoded = std::exchange(held->fill, nullptr)(held->image);
        });
        mUnfinished.push_back(picture->done);
        return picture;
    }

    bool Busy() {
        std::erase_if(mUnfinished, [](const std::shared_future<void>& done) { return Background::IsDone(done); });
        return !mUnfinished.empty();
    }

private:
    std::vector<std::shared_future<void>> mUnfinished;
};

}  // namespace

Texture::Texture(Image image, std::string name) : Asset(std::move(name)), mImage(std::move(image)) {}

Texture::Texture(std::shared_ptr<DecodingPicture> decoding, glm::ivec2 size, std::string name)
    : Asset(std::move(name)), mDecoding(std::move(decoding)), mDecodingSize(size) {}

Texture::Texture(const Texture& other)
    : Asset(other), wrap(other.wrap), mipmaps(other.mipmaps), anisoLevel(other.anisoLevel), mImage(other.Pixels()) {}

Texture::~Texture() = default;

TextureRef Texture::CopiedByWorker(const TextureRef& source) {
    const Image& pixels = source->Pixels();
    const glm::ivec2 size(pixels.width, pixels.height);
    // Nothing writes a shared picture's pixels, so the worker may read them while the frames go on.
    auto copy = [source, &pixels](Image& image) {
        std::ranges::copy(pixels.pixels, image.pixels.begin());
        return true;
    };
    auto texture =
        std::make_shared<Texture>(Shared<PictureDecodes>().Start(std::move(copy), size), size, source->Name());
    texture->wrap = source->wrap;
    return texture;
}

TextureRef Texture::LoadResource(const std::string& name) {
    // Reading a large picture's file costs a frame a millisecond or more, so the frame reads only its header, and a
    // worker the rest.
    constexpr size_t kHeaderBytes = 32;
    const std::optional<std::filesystem::path> file = Resources::File(name, ".png");
    if (!file) return nullptr;
    const std::optional<std::string> header = ReadFileStart(*file, kHeaderBytes);
    if (!header) return nullptr;
    if (const std::optional<glm::ivec2> size = PngSize(*header)) {
        auto decode = [file = *file, name](Image& image) {
            const std::optional<std::string> bytes = ReadFile(file);
            if (!bytes) Log::Error("Cannot read the picture {}", name);
            return bytes && DecodePngInto(*bytes, name, image);
        };
        return std::make_shared<Texture>(Shared<PictureDecodes>().Start(std::move(decode), *size), *size, name);
    }
    const std::optional<std::string> bytes = ReadFile(*file);
    if (!bytes) return nullptr;
    std::optional<Image> image = DecodeImage(*bytes, name);
    return image ? std::make_shared<Texture>(std::move(*image), name) : nullptr;
}

bool Texture::IsReady() const {
    if (mDecoding && Background::IsDone(mDecoding->done)) Settle();
    return !mDecoding;
}

void Texture::Settle() const {
    if (!mDecoding) return;
    mDecoding->done.wait();
    // A picture that cannot be read shows nothing, at the size its header promised, so that nothing laid out by it
    // moves.
    mImage = mDecoding->decoded ? std::move(mDecoding->image) : Image(mDecodingSize.x, mDecodingSize.y);
    mDecoding.reset();
}

const Image& Texture::Pixels() const {
    Settle();
    return mImage;
}

Image& Texture::EditPixels() {
    Settle();
    return mImage;
}

Color Texture::Pixel(int x, int y) const {
    const Image& image = Pixels();
    if (image.Empty()) return Color::Clear;
    return Color::From(image.At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)));
}

void Texture::Apply() { Apply(0, 0, Width(), Height()); }

void Texture::Apply(int x, int y, int width, int height) {
    mOpaque.reset();
    if (gpu) gpu->Invalidate({{x, y}, {x + width, y + height}});
}

bool Texture::IsOpaque() const {
    if (!mOpaque) mOpaque = std::ranges::all_of(Pixels().pixels, [](Color32 pixel) { return pixel.a == 255; });
    return *mOpaque;
}

bool PicturesAreDecoding() { return Shared<PictureDecodes>().Busy(); }

}  // namespace lark
