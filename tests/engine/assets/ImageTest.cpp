/*
 * Sends small pictures through the PNG and JPEG decoders and checks pixels, orientation and
 * refusals. PNG must come back exactly, while JPEG loses detail, so there only a bright corner is
 * looked for. Damaged or oversized input has to give an empty result and one log message, not an
 * exception.
 */
#include "engine/assets/Image.h"

#include "support/Jpeg.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using Images = WorldTest;

TEST_F(Images, PngKeepsEveryPixel) {
    // At alpha 0 the colour must survive too, so it may not be multiplied by alpha on the way.
    for (const uint8_t alpha : {0, 128, 255}) {
        Image image(3, 2, {10, 20, 30, 255});
        image.At(2, 0) = {200, 100, 50, alpha};
        EXPECT_EQ(DecodeImage(EncodePng(image), "test").value().pixels, image.pixels);
    }
}

// New pixels are clear without being written, so the memory they come in must be zeroed even where a freed picture
// of the same size lay just before, for small pictures from the heap and large ones mapped on their own.
TEST_F(Images, NewPicturesAreClearWhereAnOldOneLay) {
    for (const int side : {8, 100, 1024}) {
        for (int round = 0; round < 3; ++round) {
            Image image(side, side);
            ASSERT_TRUE(std::ranges::all_of(image.pixels, [](Color32 pixel) { return pixel == Color32{}; }))
                << side << " round " << round;
            // Leaves the memory dirty when the image is freed, so the next round would notice a
            // reused block that was not cleared.
            std::ranges::fill(image.pixels, Color32{9, 8, 7, 6});
        }
        const Image filled(side, side, {1, 2, 3, 4});
        EXPECT_TRUE(std::ranges::all_of(filled.pixels, [](Color32 pixel) { return pixel == Color32{1, 2, 3, 4}; }));
    }
}

TEST_F(Images, JpegIsTurnedUpright) {
    struct Case {
        uint8_t orientation;
        bool tall, right, top;
    };
    // The flags say where the green corner lands: orientation 6 makes the picture tall with the
    // corner at the top right. Row 0 is the bottom one, so top means a high y. The value 99 is no
    // orientation and is treated like 1.
    for (const Case c : {Case{1, 0, 0, 1},
                         {2, 0, 1, 1},
                         {3, 0, 1, 0},
                         {4, 0, 0, 0},
                         {5, 1, 0, 1},
                         {6, 1, 1, 1},
                         {7, 1, 1, 0},
                         {8, 1, 0, 0},
                         {99, 0, 0, 1}}) {
        const Image image = DecodeImage(Jpeg(c.orientation), "test").value();
        EXPECT_EQ(image.height, c.tall ? 64 : 32);
        // Sampling two pixels in from the edges avoids the border, and the threshold allows for
        // JPEG's loss.
        EXPECT_GT(image.At(c.right ? image.width - 3 : 2, c.top ? image.height - 3 : 2).g, 200) << int(c.orientation);
    }
}

TEST_F(Images, BadPicturesAreLoggedAndGiveNone) {
    const std::string png = EncodePng(Image(40, 40, {1, 2, 3, 4})), jpeg = Jpeg(1);
    std::string flipped = png, hugeJpeg = jpeg;
    // One altered byte in the middle is enough, since PNG chunks carry checksums.
    flipped[png.size() / 2] ^= 0x55;
    // After the frame marker come two bytes of length and one of precision, so height and width
    // start at 5. Both become 0x7070, or 28784.
    hugeJpeg.replace(jpeg.find("\xff\xc0") + 5, 4, "\x70\x70\x70\x70");
    const std::string files[] = {"",
                                 "GIF89a",
                                 png.substr(0, 20),
                                 png.substr(0, png.size() - 30),
                                 flipped,
                                 EncodePng(Image(20000, 1)),
                                 jpeg.substr(0, 30),
                                 jpeg.substr(0, jpeg.size() - 12),
                                 hugeJpeg};
    for (const std::string& file : files) EXPECT_FALSE(DecodeImage(file, "bad")) << &file - files;
    EXPECT_EQ(Logged("Cannot read the picture bad"), std::ssize(files));
    // Only the picture 20000 pixels wide and the JPEG with the huge header are refused for their
    // size.
    EXPECT_EQ(Logged("too large"), 2);
}

}  // namespace
}  // namespace lark
