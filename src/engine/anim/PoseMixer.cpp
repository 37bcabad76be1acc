/*
 * Mixes weighted clips into one pose and writes it to the scene. Bind gives each track an index
 * into mChannels, where tracks that drive the same thing share a channel. Apply clears the sums,
 * adds up the track values layer by layer, then has each channel find its target and write. A
 * channel's `before` outlasts the call: partial weights blend over it, until Release has it read
 * again.
 */
#include "engine/anim/PoseMixer.h"

namespace lark {
namespace {

constexpr float kFullWeight = .9999f;

Quat ToQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

Vec4 ValueAt(const AnimationTrack& track, float time, bool stepped, bool rotation) {
    // The first key later than `time`, so a track holds its first value ahead of its keys and its
    // last one after them. With keys at 0 and 2, a time of .5 gives a share of .25, which the
    // later key's ease then bends. The track must have a key, which Apply sees to.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &AnimationKey::time);
    if (next == track.keys.begin()) return next->value;
    const AnimationKey& last = *std::prev(next);
    if (next == track.keys.end() || stepped) return last.value;

    const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
    const Vec4 from = last.value, to = next->value;
    if (rotation && glm::dot(from, to) < .99f) return KeyValue(Slerp(ToQuat(from), ToQuat(to), share));
    return from + (to - from) * share;
}

}  // namespace

PoseMixer::Binding PoseMixer::Bind(const AnimationClip& clip) {
    constexpr std::pair<std::string_view, Kind> kKinds[] = {{"position", Kind::Position},
                                                            {"rotation", Kind::Rotation},
                                                            {"euler", Kind::Rotation},
                                                            {"scale", Kind::Scale},
                                                            {"active", Kind::Active}};
    Binding binding;
    for (const AnimationTrack& track : clip.tracks) {
        Kind kind = Kind::Property;
        for (const auto& [name, named] : kKinds) kind = name == track.property ? named : kind;
        const auto found = std::ranges::find_if(mChannels, [&](const Channel& channel) {
            return channel.kind == kind && channel.target == track.target &&
                   (kind != Kind::Property || channel.property == track.property);
        });
        // For a new channel this is the size before the push, and so the index that it is about to
        // get.
        binding.push_back(int(found - mChannels.begin()));
        if (found == mChannels.end()) mChannels.push_back({track.target, track.property, kind});
    }
    return binding;
}

void PoseMixer::Apply(SceneObject& root, std::span<const Input> inputs) {
    for (Channel& channel : mChannels) {
        channel.sum = Vec4(0);
        channel.weight = 0;
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        const Input& input = inputs[i];
        for (size_t t = 0; t < std::min(input.clip->tracks.size(), input.binding->size()); ++t) {
            const AnimationTrack& track = input.clip->tracks[t];
            if (track.keys.empty()) continue;
            Channel& channel = mChannels[(*input.binding)[t]];
            const bool euler = channel.kind == Kind::Rotation && track.property == "euler";
            // Euler angles are mixed as plain numbers and become a quaternion only afterwards, so
            // a full turn between two keys is kept.
            Vec4 value =
                ValueAt(track, input.time, channel.kind == Kind::Active, channel.kind == Kind::Rotation && !euler);
            if (euler) value = KeyValue(FromEuler(value));
            channel.layerSum += channel.Aligned(value) * input.weight;
            channel.layerWeight += input.weight;
        }
        if (i + 1 < inputs.size() && inputs[i + 1].layer == input.layer) continue;
        for (Channel& channel : mChannels) channel.CloseLayer();
    }
    // By index, since a channel added during a write invalidates a deque's iterators, though not
    // references to its elements.
    for (size_t i = 0; i < mChannels.size(); ++i) mChannels[i].Finish(root);
}

void PoseMixer::Release() {
    for (Channel& channel : mChannels) channel.driven = false;
}

// A quaternion and its negative are one rotation, but only those on the same side add up to one between them.
Vec4 PoseMixer::Channel::Aligned(Vec4 value) const {
    return kind == Kind::Rotation && glm::dot(value, sum + layerSum) < 0 ? -value : value;
}

void PoseMixer::Channel::CloseLayer() {
    // A layer gets only the weight that higher ones left. With .5 taken above, two clips of weight
    // 1 get .5 / 2 = .25 each, while a single one of weight .4 gets .2 and leaves .3 open.
    const float share = (1 - weight) / std::max(layerWeight, 1.f);
    sum += std::exchange(layerSum, Vec4(0)) * share;
    weight += std::exchange(layerWeight, 0) * share;
}

void PoseMixer::Channel::Finish(SceneObject& root) {
    const bool wasDriven = std::exchange(driven, weight > 0 && Resolve(root));
    if (!driven) return;
    if (!wasDriven) before = Read();
    const bool blends = weight < kFullWeight && before;
    const Vec4 value = blends ? sum + Aligned(*before) * (1 - weight) : sum / weight;
    // Only a full pose becomes the one to blend over. Were a blended one kept, the earlier pose
    // would fade a little more with each call, even at a constant weight.
    if (!blends) before = value;
    Write(value);
}

bool PoseMixer::Channel::Resolve(SceneObject& root) {
    if (!object) object = root.Find(target);
    if (!object) object = root.FindDescendant(target);
    if (!object) return false;
    if (kind != Kind::Property || component) return true;
    for (const Handle<Component>& candidate : object->GetAll<Component>()) {
        if (!(setter = candidate->FindProperty(property))) continue;
        component = candidate;
        return true;
    }
    return false;
}

std::optional<Vec4> PoseMixer::Channel::Read() const {
    switch (kind) {
        case Kind::Position: return KeyValue(object->LocalPosition());
        case Kind::Rotation: return KeyValue(object->LocalRotation());
        case Kind::Scale: return KeyValue(object->LocalScale());
        case Kind::Active: return std::nullopt;
        // The last value written stands in for the current one. Before the first write there is
        // none, and Finish then scales the sum up to full weight.
        case Kind::Property: return written;
    }
    return std::nullopt;
}

void PoseMixer::Channel::Write(Vec4 value) {
    written = value;
    switch (kind) {
        case Kind::Position: object->SetLocalPosition(value); break;
        case Kind::Rotation: object->SetLocalRotation(ToQuat(value)); break;
        case Kind::Scale: object->SetLocalScale(value); break;
        case Kind::Active: object->SetActive(value.x >= .5f); break;
        case Kind::Property: setter(value); break;
    }
}

}  // namespace lark
