/*
 * Turns phrases into animation clips in two passes. The first works out her bones in all frames of
 * all clips, since whether a channel is needed depends on every clip. The second makes a track in
 * each clip for any channel that leaves the bind pose somewhere, and thins its keys to those that
 * linear blending cannot replace within a tolerance.
 */
#include "bake/motion/ClipBaker.h"

#include "bake/motion/LooseParts.h"
#include "bake/motion/Performance.h"
#include "bake/motion/Posture.h"

namespace lark::bake {
namespace {

// A bone's position or its rotation.
struct Channel {
    int bone;
    bool rotation;

    // Positions and rotations both become a Vec4, so that thinning can measure either with the
    // same distance.
    Vec4 In(const LocalPose& pose) const {
        return rotation ? KeyValue(pose[bone].rotation) : KeyValue(pose[bone].position);
    }

    // An error in the legs shows as a sliding foot, and the face is seen six times its size.
    float Tolerance() const {
        if (!rotation) return bone <= Bone::Pelvis ? .0002f : .00008f;
        const auto isBetween = [&](Bone::Id first, Bone::Id last) {
            return std::ranges::any_of(kSides,
                                       [&](float s) { return bone >= Sided(first, s) && bone <= Sided(last, s); });
        };
        const bool exact = isBetween(Bone::Pelvis, Bone::Head) || isBetween(Bone::Thigh, Bone::Foot);
        // Two unit quaternions a small angle apart differ by about half that angle in radians,
        // hence the division: .12 degrees allows a distance of about .00105.
        return radians(exact ? .12f : .45f) / 2;
    }
};

// Adds the keys after `first`, up to `last`, splitting at the frame that a straight line misses most.
void Thin(const std::vector<AnimationKey>& all, int first, int last, const Channel& channel,
          std::vector<AnimationKey>& kept) {
    float worst = channel.Tolerance();
    // 0 can stand for no split, because the frames tried start at first + 1 and so are at least 1.
    int split = 0;
    for (int i = first + 1; i < last; ++i) {
        const Vec4 line = mix(Vec4(all[first].value), Vec4(all[last].value), float(i - first) / float(last - first));
        const float miss = distance(channel.rotation ? normalize(line) : line, Vec4(all[i].value));
        if (miss > worst) worst = miss, split = i;
    }
    // Ways of blending rotations agree only over a short arc.
    const bool wide = channel.rotation && dot(Vec4(all[first].value), Vec4(all[last].value)) < .97f;
    // A dot product of .97 is a rotation of about 28 degrees. The check for a frame in between
    // ensures that the midpoint differs from both ends, so the recursion stops.
    if (split == 0 && wide && last - first > 1) split = (first + last) / 2;
    if (split == 0) return kept.push_back(all[last]);
    // The earlier half goes first, which keeps the keys in order of time. It also adds the key at
    // the split, so the second call starts after it.
    Thin(all, first, split, channel, kept);
    Thin(all, split, last, channel, kept);
}

AnimationTrack TrackOf(const Channel& channel, const std::vector<LocalPose>& poses, const Frames& frames) {
    std::vector<AnimationKey> all;
    for (int frame = 0; frame < frames.count; ++frame) {
        const Vec4 value = channel.In(poses[frame]);
        // A quaternion and its negative are the same rotation, but blending between them would
        // pass through the wrong values. Comparing with the stored key carries a flip on to later
        // frames.
        const bool flipped = channel.rotation && frame > 0 && dot(value, Vec4(all.back().value)) < 0;
        all.push_back({frames.Time(frame), flipped ? -value : value});
    }
    // Starts with the first key, because Thin adds only those after it.
    AnimationTrack track{Skeleton()[channel.bone].name, channel.rotation ? "rotation" : "position", {all.front()}};
    Thin(all, 0, frames.count - 1, channel, track.keys);
    return track;
}

}  // namespace

std::vector<LocalPose> PosesOf(const Phrase& clip) {
    const std::vector<Controls> controls = Perform(clip);
    std::vector<LocalPose> poses(controls.size());
    std::ranges::transform(controls, poses.begin(), PostureOf);
    // Runs after all frames are posed, as it takes the whole clip and changes the poses in place.
    SwingLooseParts(Frames(clip.Seconds()), controls, poses);
    return poses;
}

std::vector<std::shared_ptr<AnimationClip>> BakeClips(const std::vector<Phrase>& clips) {
    std::vector<std::vector<LocalPose>> takes;
    std::vector<std::shared_ptr<AnimationClip>> baked;
    for (const Phrase& clip : clips) {
        takes.push_back(PosesOf(clip));
        baked.push_back(std::make_shared<AnimationClip>(clip.name));
    }
    const LocalPose bound = BindPose();
    for (int bone = 0; bone < Bone::kCount; ++bone)
        for (const Channel channel : {Channel{bone, false}, Channel{bone, true}}) {
            const auto moves = [&](const LocalPose& pose) {
                return distance(channel.In(pose), channel.In(bound)) > 1e-6f;
            };
            // One clip that moves the channel is enough to give all of them a track. In a clip
            // where it keeps still, Thin leaves just the first and last keys.
            if (std::ranges::none_of(takes, [&](const auto& take) { return std::ranges::any_of(take, moves); }))
                continue;
            for (size_t i = 0; i < clips.size(); ++i)
                baked[i]->tracks.push_back(TrackOf(channel, takes[i], Frames(clips[i].Seconds())));
        }
    return baked;
}

}  // namespace lark::bake
