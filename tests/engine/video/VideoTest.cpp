/*
 * Plays a small generated clip through the video player and the camera feed, and reads the time
 * reached from the colour of the picture. The clip is encoded afresh and written to the test's
 * home folder, then opened by its path or URL. As the colour changes after one second, a single
 * pixel tells which half is showing, and the mixer's recording tells whether there is sound.
 */
#include <sys/stat.h>

#include "bake/video/Mp4.h"
#include "engine/audio/Mixer.h"
#include "engine/system/Files.h"
#include "engine/video/CameraFeed.h"
#include "engine/video/VideoPlayer.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

class Video : public WorldTest {
protected:
    // Two seconds with a hum. The top half is red in the first and green in the second; the bottom half is black.
    static std::string Clip() {
        bake::Movie movie{.seconds = 2};
        movie.picture = [](float seconds) {
            Image image(70, 64, seconds < 1 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255});
            // Rows are stored from the bottom up, so the first 32 of the 64 are the lower half.
            std::fill_n(image.pixels.begin(), 70 * 32, Color32{0, 0, 0, 255});
            return image;
        };
        for (int i = 0; i < 2 * Mixer::kSampleRate; ++i) movie.sound.push_back(.5f * std::sin(float(i) / 16));
        return bake::EncodeMp4(movie);
    }

    std::string Saved(const std::string& name, const std::string& bytes) {
        WriteFile(home.Path() / name, bytes);
        return home.Path() / name;
    }

    static std::string TopColour(const TextureRef& texture) {
        // The point is in the upper half, so a picture shown upside down gives black and counts as
        // "neither". The limit of .8 leaves room for what encoding does to the colours.
        const Color color = texture->Pixel(66, 56);
        return color.r > .8f ? "red" : color.g > .8f ? "green" : "neither";
    }
};

TEST_F(Video, APlayerShowsAndSoundsAClipInTime) {
    auto& player = CreateObject().Add<VideoPlayer>();
    int finishes = 0;
    player.onFinished.Subscribe(&player, [&] { ++finishes; });
    // The space in the name checks that the URL is escaped and read back properly.
    ASSERT_TRUE(player.Open(FileUrl(Saved("my clip.mp4", Clip()))));
    EXPECT_NEAR(player.Length(), 2, .01);
    const TextureRef picture = player.Picture();

    Time::SetScale(0);
    Shared<Mixer>().StartRecording();
    player.Play();
    RunFor(.95f);
    EXPECT_EQ(TopColour(picture), "red");
    EXPECT_GT(std::ranges::max(Shared<Mixer>().TakeRecording()), .3f);

    player.Pause();
    RunFor(.1f);
    // Sound already on its way may still come out just after the pause. It is thrown away here, so
    // that the next two seconds must be exactly silent.
    Shared<Mixer>().TakeRecording();
    RunFor(2);
    EXPECT_EQ(std::ranges::max(Shared<Mixer>().TakeRecording()), 0);
    player.Play();
    RunFor(.1f);
    // The clip goes on from .95 to 1.05 seconds, just into the green; the pause has not counted.
    EXPECT_EQ(TopColour(picture), "green");
    RunFor(1);
    EXPECT_FALSE(player.IsPlaying());

    player.loop = true;
    player.Play();
    RunFor(2.5f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(TopColour(picture), "red");
    // With looping on, 2.5 seconds end at .5 of the second round, and starting over does not count
    // as finishing.
    EXPECT_EQ(finishes, 1);
}

TEST_F(Video, WhatCannotBePlayedIsLoggedAndRefused) {
    auto& player = CreateObject().Add<VideoPlayer>();
    const std::string clip = Clip();
    // The list at the end names this file, which does exist, so it is refused for being a list and
    // not for a missing clip.
    Saved("good.mp4", clip);
    const std::string locations[] = {"",
                                     "http://127.0.0.1:1/clip.mp4",
                                     "/dev/zero",
                                     Saved("empty.mp4", ""),
                                     Saved("cut.mp4", clip.substr(0, clip.size() / 2)),
                                     Saved("list.mp4", "ffconcat version 1.0\nfile good.mp4\n")};
    for (const std::string& location : locations) {
        EXPECT_FALSE(player.Open(location)) << location;
        player.Play();
        EXPECT_FALSE(player.IsPlaying());
    }
    // One message for each refusal; playing after a refusal adds none.
    EXPECT_EQ(Logged("Cannot play the video"), std::ssize(locations));
}

TEST_F(Video, AFileStandsInForACameraAndRepeats) {
    EXPECT_TRUE(CameraFeed::Devices().empty());
    Shared<Application>().cameraFiles = {Saved("back.mp4", Clip()), Saved("front.png", EncodePng(Image(80, 64)))};
    const auto devices = CameraFeed::Devices();
    EXPECT_FALSE(devices.at(0).frontFacing);
    EXPECT_TRUE(devices.at(1).frontFacing);

    CameraFeed back(devices[0].name), front(devices[1].name);
    EXPECT_EQ(back.Picture()->Width(), 16);
    back.Play();
    front.Play();
    Frames();
    EXPECT_TRUE(back.DidUpdateThisFrame());
    EXPECT_EQ(back.Picture()->Width(), 70);
    EXPECT_EQ(front.Picture()->Width(), 80);
    // The times reached are about 1.1, 2.2 and 3.3 seconds, which in a clip of two seconds are
    // 1.1, .2 and 1.3.
    for (const char* colour : {"green", "red", "green"}) {
        RunFor(1.1f);
        EXPECT_EQ(TopColour(back.Picture()), colour);
    }
    back.Pause();
    RunFor(1);
    EXPECT_FALSE(back.DidUpdateThisFrame());
    // Had the feed run on through the pause, it would be back in the red by now.
    EXPECT_EQ(TopColour(back.Picture()), "green");
}

TEST_F(Video, ACameraThatDeliversNothingHoldsUpNoFrame) {
    const std::string pipe = home.Path() / "silent";
    // Opening a pipe to read waits until someone opens it to write, which nobody does here.
    // Neither the frames nor the feed's destruction may wait for that.
    mkfifo(pipe.c_str(), 0600);
    for (const std::string& name : {Saved("junk.mp4", "junk"), pipe}) {
        CameraFeed feed(name);
        feed.Play();
        Frames(10);
        EXPECT_EQ(feed.Picture()->Width(), 16);
    }
    EXPECT_EQ(Logged("junk.mp4"), 1);
}

}  // namespace
}  // namespace lark
