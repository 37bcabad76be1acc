/*
 * Turns one glTF animation into a clip. Channels that the format knows go through ReadChannel,
 * which converts them to the engine's axes and units; other tracks lie in the animation's extras
 * as accessor numbers and go through ReadExtraTrack unconverted. Both build their keys with
 * MakeKeys, and a failed check throws, so no half-read clip is returned.
 */
#include "engine/assets/BadData.h"
#include "engine/assets/gltf/Conventions.h"
#include "engine/assets/gltf/Document.h"

namespace lark::gltf {
namespace {

using nlohmann::json;

// Every `stride`-th of the values, from `first` on, at the times.
std::vector<AnimationKey> MakeKeys(const std::vector<float>& times, const std::vector<Vec4>& values, size_t first = 0,
                                   size_t stride = 1) {
    // Checked before the loop, since first + i * stride could otherwise run past the values.
    Demand(values.size() == times.size() * stride, "a track's times and values differ in number");
    Demand(std::ranges::is_sorted(times), "a track's keys are out of order");
    std::vector<AnimationKey> keys(times.size());
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = {times[i], values[first + i * stride]};
    return keys;
}

// Repeats the last value at the time of each jump, so that blending between keys holds it: (0, A),
// (1, B) becomes (0, A), (1, A), (1, B).
std::vector<AnimationKey> InSteps(const std::vector<AnimationKey>& keys) {
    std::vector<AnimationKey> steps;
    for (const AnimationKey& key : keys) {
        if (!steps.empty()) steps.push_back({key.time, steps.back().value});
        steps.push_back(key);
    }
    return steps;
}

void ReadChannel(Document& document, const tinygltf::AnimationChannel& channel,
                 const tinygltf::AnimationSampler& sampler, AnimationClip& clip) {
    const std::vector<float> times = document.Floats(sampler.input, 1);
    const std::vector<Vec4> values = document.Vectors(sampler.output);
    // Empty times must leave here, as the count of morphs below divides by their number.
    if (times.empty() || document.NodeName(channel.target_node) == kStillNode) return;

    // A spline stores each value between its two tangents, which are dropped.
    const size_t parts = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const auto addTrack = [&](std::string property, size_t track, size_t tracks, Vec4 factor) {
        // With two morphs, a spline's key holds six values: two tangents, two values, two
        // tangents. Track 1 then starts at 3 / 2 * 2 + 1 = 3 and steps by 6; without tangents it
        // starts at 1 and steps by 2.
        auto keys = MakeKeys(times, values, parts / 2 * tracks + track, parts * tracks);
        // Two keys are counted for each one, since InSteps nearly doubles them.
        document.Spend(keys.size() + 4, 2 * sizeof(AnimationKey));
        for (AnimationKey& key : keys) key.value = Vec4(key.value) * factor;
        if (sampler.interpolation == "STEP") keys = InSteps(keys);
        clip.tracks.push_back({document.NodeName(channel.target_node), std::move(property), std::move(keys)});
    };

    for (const TransformChannel& kind : kTransformChannels) {
        if (kind.path != channel.target_path) continue;
        // Floats fills a missing fourth component with 1, which is cleared here for kinds that are
        // not four wide.
        addTrack(std::string(kind.property), 0, 1, kind.mirror * Vec4(1, 1, 1, kind.width == 4));
    }
    if (channel.target_path != "weights") return;
    const size_t morphs = values.size() / (times.size() * parts);
    // Weights become percentages: 0.25 turns into 25 in x.
    for (size_t i = 0; i < morphs; ++i) addTrack("morph." + std::to_string(i), i, morphs, {100, 0, 0, 0});
}

AnimationTrack ReadExtraTrack(Document& document, const json& track) {
    auto keys = MakeKeys(document.Floats(track.at("times"), 1), document.Vectors(track.at("values")));
    const json& eases = MemberOf(track, "eases");
    // Keys beyond the end of the eases keep the ease they were made with.
    for (size_t i = 0; i < std::min(eases.size(), keys.size()); ++i) {
        keys[i].ease = eases.at(i);
        Demand(keys[i].ease >= Ease::Linear && keys[i].ease <= Ease::InOutBounce, "a key has an unknown ease");
    }
    return {track.value("target", ""), track.at("property"), std::move(keys)};
}

}  // namespace

std::shared_ptr<AnimationClip> ReadClip(Document& document, size_t index) {
    const tinygltf::Animation& animation = document.File().animations.at(index);
    auto clip = std::make_shared<AnimationClip>(animation.name);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // The format lets a channel name no node; such a channel is skipped.
        if (channel.target_node >= 0) ReadChannel(document, channel, animation.samplers.at(channel.sampler), *clip);
    }

    const json& extras = document.Extras("animations", index);
    for (const json& track : MemberOf(extras, "tracks")) clip->tracks.push_back(ReadExtraTrack(document, track));
    for (const json& event : MemberOf(extras, "events")) {
        clip->events.push_back({event.at("time"), event.at("message"), event.value("text", "")});
        Demand(std::isfinite(clip->events.back().time), "a number is not finite");
    }
    for (const WrapName& wrap : kWrapNames) {
        // An unknown name leaves the clip's mode as it was.
        if (MemberOf(extras, "wrap") == std::string(wrap.name)) clip->wrapMode = wrap.mode;
    }
    return clip;
}

}  // namespace lark::gltf
