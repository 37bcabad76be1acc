// A fading ribbon swept by the line from its object's origin to `height` along the object's y.
#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace lark {

class Trail : public Renderer {
public:
    float height = 1;
    Color startColor = Color::White;
    Color endColor = Color::White.WithAlpha(0);
    bool automatic = false;  // advances and updates by itself every frame

    // How many seconds of the way it shows.
    float TrailTime() const { return mSeconds; }
    // Sets the trail time, and lets it move to `target` at `speed` seconds a second.
    void SetTrailTime(float seconds, float target, float speed);
    void StartTrail(float targetSeconds, float fadeInSeconds);
    // Records where the object is at that time.
    void Advance(float time);
    void UpdateTrail(float time, float step);
    void Clear() { mSections.clear(); }

    // The texture's u runs from the new end to the old one, and its v from the origin to the height.
    void Collect(const Camera& camera, DrawList& list) override;
    void Foreshadow(const Camera& camera, DrawList& list) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Section {
        Vec3 base, tip;
        float time;
    };

    // Between section `index` and the next, on a curve through their neighbours.
    Section Between(size_t index, float share) const;

    std::deque<Section> mSections;  // the newest first
    float mNow = 0;
    float mSeconds = .3f;
    float mTargetSeconds = .3f;
    float mSpeed = 0;
};

}  // namespace lark
