#include "engine/render/Texture.h"

#include <thread>

#include "engine/assets/Background.h"
#include "engine/assets/Resources.h"
#include "engine/system/Files.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using namespace std::chrono_literals;
using Textures = WorldTest;

TEST_F(Textures, SmallerLevelsWeighColoursByAlphaSoClearTexelsLeaveNoDarkFringe) {
    // Red, clear black and half-clear blue columns, with an odd width that the one texel of the next level folds in.
    Image image(3, 2);
    for (int y = 0; y < 2; ++y) {
        image.At(0, y) = {255, 0, 0, 255};
        image.At(2, y) = {0, 0, 255, 128};
    }
    const Image half = HalvedImage(image);
    ASSERT_EQ(half.width, 1);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.At(0, 0), (Color32{170, 0, 85, 128}));

    EXPECT_EQ(HalvedImage(Image(2, 2, {40, 80, 120, 0})).At(0, 0), (Color32{40, 80, 120, 0}));
    const Image level = HalvedImage(Image(5, 3, {9, 9, 9, 255}));
    EXPECT_EQ(glm::ivec2(level.width, level.height), glm::ivec2(2, 1));
    EXPECT_EQ(level.At(1, 0), (Color32{9, 9, 9, 255}));
}

class ShippedPictures : public Textures {
protected:
    ShippedPictures() {
        Shared<Paths>().data = home.Path() / "data";
        Image picture(64, 32, {10, 200, 30, 255});
        picture.At(5, 7) = {1, 2, 3, 4};
        const std::string png = EncodePng(picture);
        std::filesystem::create_directories(Shared<Paths>().data / "resources");
        EXPECT_TRUE(WriteFile(Shared<Paths>().data / "resources/good.png", png));
        EXPECT_TRUE(WriteFile(Shared<Paths>().data / "resources/damaged.png", png.substr(0, png.size() - 40)));
    }
};

TEST_F(ShippedPictures, InAWindowTheyAreDecodedAwayFromTheFrameAndADamagedOneShowsNothingAtItsSize) {
    Shared<Application>().headless = false;
    const TextureRef good = Load<Texture>("good"), damaged = Load<Texture>("damaged");
    ASSERT_TRUE(good && damaged);
    // The header gives the size at once, so that layout need not wait.
    EXPECT_EQ(glm::ivec2(good->Width(), good->Height()), glm::ivec2(64, 32));
    EXPECT_EQ(glm::ivec2(damaged->Width(), damaged->Height()), glm::ivec2(64, 32));

    // Real time, not game time: the workers take what they take.
    for (int tries = 0; tries < 500 && PicturesAreDecoding(); ++tries) std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(PicturesAreDecoding());
    EXPECT_TRUE(good->IsReady());
    EXPECT_EQ(good->Pixels().At(5, 7), (Color32{1, 2, 3, 4}));
    EXPECT_TRUE(damaged->IsReady());
    EXPECT_EQ(damaged->Pixels().pixels, Image(64, 32).pixels);
    EXPECT_EQ(Logged("Cannot read the picture damaged"), 1);
}

TEST_F(ShippedPictures, AHeadlessClockWaitsForThemSoEveryRunSeesTheSameFrames) {
    const TextureRef good = Load<Texture>("good");
    ASSERT_TRUE(good);
    EXPECT_FALSE(PicturesAreDecoding());
    EXPECT_TRUE(good->IsReady());
    EXPECT_EQ(good->Pixel(0, 0), Color::From(Color32{10, 200, 30, 255}));
}

// The copy that a worker makes is the picture's own, to paint on, and counts as decoding until it is done.
TEST_F(ShippedPictures, ACopyMadeByAWorkerIsWholeAndPaintingItLeavesThePictureAsItWas) {
    Shared<Application>().headless = false;
    const TextureRef good = Load<Texture>("good");
    ASSERT_TRUE(good);
    good->wrap = Texture::Wrap::Repeat;
    const TextureRef copy = Texture::CopiedByWorker(good);
    EXPECT_EQ(glm::ivec2(copy->Width(), copy->Height()), glm::ivec2(64, 32));
    EXPECT_EQ(copy->wrap, Texture::Wrap::Repeat);
    for (int tries = 0; tries < 500 && PicturesAreDecoding(); ++tries) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(copy->IsReady());
    EXPECT_EQ(copy->Pixels().pixels, good->Pixels().pixels);

    copy->EditPixels().At(5, 7) = {9, 9, 9, 9};
    EXPECT_EQ(good->Pixels().At(5, 7), (Color32{1, 2, 3, 4}));
}

// A decoding picture is held by its job, and the job by the future that tells when it is done.
TEST_F(Textures, WhatABackgroundJobHoldsGoesOnceItHasRunThoughItsFutureIsKept) {
    const auto held = std::make_shared<int>(0);
    const std::shared_future<void> done = Shared<Background>().Add([held] { ++*held; });
    done.wait();
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace lark
