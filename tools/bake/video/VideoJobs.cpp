/*
 * Plans the job that bakes the campaign video, a silentless loop through drawn places with music
 * under it. Planning only reads the drawings; the job itself renders each once, and the encoder
 * then asks for a blended picture per frame.
 */
#include "bake/video/VideoJobs.h"

#include "bake/core/Files.h"
#include "bake/core/Svg.h"
#include "bake/video/Mp4.h"
#include "engine/assets/BadData.h"
#include "engine/audio/ClipReader.h"

namespace lark::bake {
namespace {

constexpr const char* kCampaignClip = "streaming/Default.mp4";
constexpr const char* kMusic = "resources/photo.ogg";
constexpr const char* kPlaces[] = {"garden", "beach", "castle"};
constexpr int kWidth = 760, kHeight = 320;
constexpr float kSecondsAPlace = 2, kFadeSeconds = .5f;

// A walk through some of the photo backgrounds, each fading into the next and the last into the first.
Image TourPicture(const std::vector<Image>& places, float seconds) {
    // With 2 seconds a place and a fade of .5, the fade is negative until 1.5 s and the loop below
    // is skipped. At 1.75 s it is .5, and at 5.75 s the third of three places is half faded into
    // the first.
    const auto place = size_t(seconds / kSecondsAPlace);
    const Image &from = places[place % places.size()], &to = places[(place + 1) % places.size()];
    const float fade = (Repeat(seconds, kSecondsAPlace) - kSecondsAPlace + kFadeSeconds) / kFadeSeconds;
    Image picture = from;
    for (size_t i = 0; fade > 0 && i < picture.pixels.size(); ++i)
        picture.pixels[i] = Lerp(Color::From(from.pixels[i]), Color::From(to.pixels[i]), fade).ToColor32();
    return picture;
}

std::vector<float> Opening(const fs::path& music, float seconds) {
    const AudioClipRef clip = AudioClip::FromBytes(ReadBytes(music), music);
    Demand(clip != nullptr, "the music cannot be read");
    const auto rate = float(clip->SampleRate());
    std::vector<float> sound;
    // The size before the push is the sample's index, so the gain stays 1 until the last second
    // and then falls to 0: at 5.75 s of 6 it is .25.
    for (const StereoSample sample : ClipReader(clip).Read(0, int64_t(seconds * rate), true))
        sound.push_back(sample.left * Clamp01(seconds - float(sound.size()) / rate));
    return sound;
}

}  // namespace

void AddVideoJobs(Plan& plan) {
    Job job{.name = "video/campaign", .code = {"tools/bake/video"}, .needs = {kMusic}, .outputs = {kCampaignClip}};
    std::vector<Svg> drawings;
    for (const std::string place : kPlaces) {
        drawings.push_back(Svg::FromFile(plan.Content("backgrounds/" + place + ".svg"), plan.Content("svg")));
        // The drawings' text goes into the key, so that editing one changes it.
        job.key += drawings.back().Text();
    }
    // The drawings are captured by value, as the job may run after this function has returned.
    job.run = [drawings](JobOutput& out) {
        std::vector<Image> places;
        for (const Svg& drawing : drawings) places.push_back(drawing.Render(kWidth, kHeight));
        const float seconds = kSecondsAPlace * float(places.size());
        const auto picture = [&](float time) { return TourPicture(places, time); };
        out.Write(kCampaignClip, EncodeMp4({seconds, picture, Opening(out.PathOf(kMusic), seconds)}));
    };
    plan.Add(std::move(job));
}

}  // namespace lark::bake
