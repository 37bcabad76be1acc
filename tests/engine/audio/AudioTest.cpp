/*
 * Plays generated sounds through the mixer and compares the recorded output with the wave they
 * were made from. Encode makes the file's bytes, Playing starts them on a new source, and Listen,
 * Loudness and Deviation record what comes out. Recording runs the world on, so it uses up playing
 * time that the later steps of a test have to count in. The test of a real-time device steps by
 * the clock with RealFrames instead.
 */
#include <sndfile.h>

#include <thread>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/system/Files.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

constexpr int kRate = Mixer::kSampleRate;
constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16, kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

// 441 whole cycles a second, so a clip of whole seconds ends where it begins and can loop without
// a click.
float Tone(double seconds) { return float(.5 * std::sin(seconds * 441 * 2 * M_PI)); }
// No two stretches of it are alike, so a match proves the place.
float Glide(double seconds) { return Tone(seconds * (.3 + seconds / 20)); }

class Audio : public WorldTest {
protected:
    // The library's own device that plays to nowhere, by the real clock, stands in for the card.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }

    // Writes one channel with libsndfile and reads the file back as bytes. Zero seconds gives a
    // file that holds no samples.
    std::string Encode(int format, float seconds, float (*wave)(double) = Tone) {
        const auto path = home.Path() / "sound";
        SF_INFO info{.samplerate = kRate, .channels = 1, .format = format};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        for (int i = 0; i < int(seconds * kRate); ++i) {
            const float sample = wave(double(i) / kRate);
            sf_write_float(file, &sample, 1);
        }
        sf_close(file);
        return ReadFile(path).value();
    }

    static AudioSource& Playing(std::string file, bool loop = false) {
        auto& source = CreateObject().Add<AudioSource>();
        source.SetClip(AudioClip::FromBytes(std::move(file), "test"));
        source.SetLoop(loop);
        source.Play();
        return source;
    }

    // What is heard once the last change has taken hold.
    static std::vector<float> Listen(float seconds) {
        Shared<Mixer>().StartRecording();
        Frames(3);
        // Throws away the three frames recorded while the change took hold, so that only the given
        // seconds are returned.
        Shared<Mixer>().TakeRecording();
        RunFor(seconds);
        return Shared<Mixer>().TakeRecording();
    }

    // A twentieth of a second holds 22 cycles of Tone, enough to meet its peak.
    static float Loudness() {
        float peak = 0;
        for (const float sample : Listen(.05f)) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Listens, and gives the largest difference from the wave at the source's own position.
    static float Deviation(const AudioSource& source, float (*wave)(double), float seconds) {
        const std::vector<float> heard = Listen(seconds);
        const int length = int(source.Clip()->SampleCount());
        // The recording ends at the source's position, so it began heard.size() samples earlier.
        // Two lengths are added to keep the index from being negative before the remainder is
        // taken: with a loop of 1 s, 1.5 s heard and a position of .6 s, .6 - 1.5 + 2 = 1.1, which
        // is .1 s into the clip.
        const int first = int(std::lround(source.Position() * kRate)) - int(heard.size()) + 2 * length;
        // An empty recording counts as a complete miss, or it would pass as a perfect match.
        float worst = heard.empty() ? 1 : 0;
        for (int i = 0; i < std::ssize(heard); ++i)
            worst = std::max(worst, std::abs(heard[i] - wave(double((first + i) % length) / kRate)));
        return worst;
    }

    static void SetPaused(bool paused) {
        Shared<Application>().paused = paused;
        Shared<Application>().onPause(paused);
    }

    // Runs frames as the main loop does: in real time, with no step longer than a tenth of a second.
    void RealFrames(int count) {
        while (count-- > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            const auto now = std::chrono::steady_clock::now();
            // The time of this frame is kept for the next one, even across calls, so a sleep
            // between two calls counts in the next step, up to the limit.
            world->Step(std::min(std::chrono::duration<float>(now - std::exchange(mLastFrame, now)).count(), .1f));
        }
    }

private:
    std::chrono::steady_clock::time_point mLastFrame = std::chrono::steady_clock::now();
};

TEST_F(Audio, ASoundIsHeardAtItsVolumeForAsLongAsItLasts) {
    AudioSource& source = Playing(Encode(kWav, 2));
    EXPECT_EQ(Listen(.25f).size(), size_t(kRate / 4));
    EXPECT_NEAR(Loudness(), .5, .01);
    source.SetVolume(.5f);
    Shared<Mixer>().SetListenerVolume(.5f);
    // The tone's .5 times the source's .5 times the listener's .5.
    EXPECT_NEAR(Loudness(), .125, .01);
    source.SetMuted(true);
    EXPECT_EQ(Loudness(), 0);
    source.SetMuted(false);
    // About .6 s have been played so far, the muted time included. This leads to 1.9 s of the
    // clip's 2, and the next run to 2.05.
    RunFor(1.3f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(.15f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Loudness(), 0);

    // The volumes of the source and the listener apply as well: .5 * .5 * .5 * .5 = .0625.
    source.PlayOneShot(source.Clip(), .5f);
    EXPECT_NEAR(Loudness(), .0625, .01);
    source.Object().Destroy();
    Frames();
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(Audio, PlayGoesOnAfterPauseAndStartsOverAfterStopWhateverTheTimeScale) {
    Time::SetScale(0);
    AudioSource& source = Playing(Encode(kOgg, 12, Glide));
    RunFor(3);
    source.Pause();
    // Loudness runs frames of its own, during which the paused position must stay at 3.
    EXPECT_EQ(Loudness(), 0);
    source.Play();
    EXPECT_NEAR(source.Position(), 3, 1e-3);
    EXPECT_LT(Deviation(source, Glide, .2f), .05);

    // Forward, back, and close to the end, where .6 s of the 12 are left to listen to.
    for (const float place : {6.5f, 1.25f, 11.4f}) {
        source.SetPosition(place);
        EXPECT_LT(Deviation(source, Glide, .2f), .05) << place;
    }

    const float before = source.Position();
    SetPaused(true);
    RunFor(1);
    SetPaused(false);
    EXPECT_NEAR(source.Position(), before, 1e-3);
    EXPECT_LT(Deviation(source, Glide, .1f), .05);

    source.Stop();
    source.Play();
    EXPECT_EQ(source.Position(), 0);
}

TEST_F(Audio, LoopsHaveNoSeamAndALongFrameLeavesNoGap) {
    for (const float seconds : {1.f, 6.f}) {
        AudioSource& source = Playing(Encode(kWav, seconds), true);
        // Half a second more than the clip lasts, so the seam is crossed.
        EXPECT_LT(Deviation(source, Tone, seconds + .5f), .04) << seconds;
        // A single step of twice the shorter clip's length.
        world->Step(2);
        EXPECT_LT(Deviation(source, Tone, .1f), .04) << seconds;
        source.Stop();
    }
}

TEST_F(Audio, MusicOnARealTimeDeviceFallsBackInStepAfterAStall) {
    Shared<Application>().headless = false;
    AudioSource& source = Playing(Encode(kOgg, 6), true);
    const auto comesInStep = [&] {
        for (int frame = 0; frame < 300; ++frame) {
            RealFrames(1);
            // A source without a lead to report counts as out of step.
            if (std::abs(source.OutputLead().value_or(1)) < .03f) return true;
        }
        return false;
    };
    ASSERT_TRUE(comesInStep());
    // The device plays on through the sleep, while the next step covers at most .1 s of it, so the
    // output gets about .4 s ahead.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    RealFrames(1);
    EXPECT_GT(source.OutputLead().value(), .2f);
    EXPECT_TRUE(comesInStep());

    // The pause must hold the device as well, or the output would come back ahead of the source.
    SetPaused(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    SetPaused(false);
    RealFrames(1);
    EXPECT_NEAR(source.OutputLead().value(), 0, .03f);
}

TEST_F(Audio, TheSpectrumPeaksAtTheTone) {
    AudioSource& source = Playing(Encode(kOgg, 6));
    std::vector<float> bands(250);
    for (int frame = 0; frame < 5; ++frame) {
        Frames();
        source.Spectrum(bands);
        EXPECT_NEAR(bands[5], .5, .05);
        EXPECT_LT(bands[20], .01);
    }
    source.Stop();
    // The vector still holds the tone from the loop, so 0 shows that a stopped source overwrites
    // it.
    source.Spectrum(bands);
    EXPECT_EQ(bands[5], 0);
}

TEST_F(Audio, BadSoundsAreLoggedAndGiveNone) {
    const std::string wav = Encode(kWav, 1), ogg = Encode(kOgg, 3, Glide);
    std::string slow = wav, scrambled = ogg;
    // Bytes 24 to 27 of a WAV header are the sample rate, lowest byte first, so this makes it 1
    // Hz. The length of 4 is given because the string contains zero bytes.
    slow.replace(24, 4, std::string("\1\0\0\0", 4));
    scrambled.replace(30, 8, "scramble");
    const std::string files[] = {
        "",   "RIFF",    "no sound at all", wav.substr(0, 5000), ogg.substr(0, ogg.size() - 99),
        slow, scrambled, Encode(kWav, 0)};
    for (const std::string& file : files) EXPECT_FALSE(AudioClip::FromBytes(file, "bad")) << &file - files;
    EXPECT_EQ(Logged("Cannot read the sound bad"), std::ssize(files));
}

// A shipped sound's header is read on a worker: its length is there when it is asked for, and one that cannot be read
// is logged then and plays as silence.
TEST_F(Audio, ShippedSoundsKnowTheirLengthAndABadOneIsSilent) {
    std::string scrambled = Encode(kOgg, 3, Glide);
    scrambled.replace(30, 8, "scramble");
    const auto resources = home.Path() / "data/resources";
    std::filesystem::create_directories(resources);
    ASSERT_TRUE(WriteFile(resources / "good.ogg", Encode(kOgg, 3, Glide)));
    ASSERT_TRUE(WriteFile(resources / "bad.ogg", scrambled));
    Shared<Paths>().data = home.Path() / "data";

    const AudioClipRef good = Load<AudioClip>("good"), bad = Load<AudioClip>("bad");
    // FromBytes gives null for such data, but Load gives a clip for the bad file too.
    ASSERT_TRUE(good && bad);
    EXPECT_EQ(good->SampleCount(), AudioClip::FromBytes(Encode(kOgg, 3, Glide), "same")->SampleCount());
    EXPECT_EQ(good->SampleRate(), kRate);
    EXPECT_EQ(bad->SampleCount(), 0);
    EXPECT_EQ(Logged("Cannot read the sound bad"), 1);

    auto& source = CreateObject().Add<AudioSource>();
    source.SetClip(bad);
    // With 0 samples there is no length to wrap around at, and the mixer must cope with that.
    source.SetLoop(true);
    source.Play();
    EXPECT_EQ(Loudness(), 0);
}

}  // namespace
}  // namespace lark
