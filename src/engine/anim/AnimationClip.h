// Keyed motion for transforms and named properties, with events. Read from glTF, or written in a template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Ease.h"
#include "engine/math/Math.h"

namespace lark {

enum class WrapMode {
    Default = 0,  // the clip's own; for a clip, Once
    Once = 1,     // stops and rewinds at the end, leaving the last pose
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,  // stays at the end and counts as playing
};

// A number, vector, rotation or colour, so that keys can be written plainly.
struct KeyValue : Vec4 {
    KeyValue(float number = 0) : Vec4(number) {}
    KeyValue(float x, float y, float z = 0, float w = 0) : Vec4(x, y, z, w) {}
    KeyValue(Vec3 vector) : Vec4(vector, 0) {}
    KeyValue(Vec4 vector) : Vec4(vector) {}
    KeyValue(Quat q) : Vec4(q.x, q.y, q.z, q.w) {}
    KeyValue(Color color) : Vec4(color.ToVec4()) {}
};

struct AnimationKey {
    float time = 0;
    KeyValue value;
    Ease ease = Ease::Linear;  // of the way from the key before to this one
};

struct AnimationTrack {
    // Empty for the animated object itself, a path from it, or the name of an object anywhere below it.
    std::string target;
    // "position", "rotation" (a quaternion), "euler", "scale" (all local), "active" (in steps), or whatever a
    // component's FindProperty knows: "alpha" and "color" of widgets, "material._Color", "morph.3", "fieldOfView".
    std::string property;
    std::vector<AnimationKey> keys;  // in order of time
};

// Sent as a message to the animated object.
struct AnimationEvent {
    float time = 0;
    std::string message;
    std::string text;
};

class AnimationClip : public Asset {
public:
    explicit AnimationClip(std::string name = {}, std::vector<AnimationTrack> tracks = {},
                           std::vector<AnimationEvent> events = {}, WrapMode wrapMode = WrapMode::Once)
        : Asset(std::move(name)), tracks(std::move(tracks)), events(std::move(events)), wrapMode(wrapMode) {}

    // The time of the last key or event.
    float Length() const {
        float length = 0;
        for (const auto& track : tracks) length = std::max(length, track.keys.empty() ? 0 : track.keys.back().time);
        for (const auto& event : events) length = std::max(length, event.time);
        return length;
    }

    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    WrapMode wrapMode;
};

}  // namespace lark
