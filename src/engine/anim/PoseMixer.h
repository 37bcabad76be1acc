// Blends clips and writes the result to the objects and properties that they name. An Animator owns it.
#pragma once

#include <deque>
#include <optional>
#include <span>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace lark {

class PoseMixer {
public:
    // The mixer's channel for each track of a clip.
    using Binding = std::vector<int>;

    struct Input {
        const AnimationClip* clip;
        const Binding* binding;
        float time, weight;
        int layer;
    };

    Binding Bind(const AnimationClip& clip);
    // The inputs come with the highest layer first. Where their weights leave room, the pose from before shows through.
    void Apply(SceneObject& root, std::span<const Input> inputs);
    // Takes whatever pose the objects have now as the one from before.
    void Release();

private:
    enum class Kind { Position, Rotation, Scale, Active, Property };

    struct Channel {
        std::string target, property;
        Kind kind;

        // Looked for again whenever they are gone, as a figure's parts are exchanged while it moves.
        Handle<SceneObject> object;
        Handle<Component> component;
        PropertySetter setter;

        bool driven = false;
        std::optional<Vec4> before, written;
        Vec4 sum{0}, layerSum{0};
        float weight = 0, layerWeight = 0;

        Vec4 Aligned(Vec4 value) const;
        void CloseLayer();
        bool Resolve(SceneObject& root);
        std::optional<Vec4> Read() const;
        void Write(Vec4 value);
        void Finish(SceneObject& root);
    };

    std::deque<Channel> mChannels;  // a write can run game code that binds further clips
};

}  // namespace lark
