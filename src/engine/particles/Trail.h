// A fading ribbon swept by the line from its object's origin to `height` along the object's y.
#pragma once

#include "engine/render/Renderer.h"

namespace lark {

class Trail : public Renderer {
public:
    float height = 1;
    Color startColor = Color::White;
    Color endColor = Color::White.WithAlpha(0);
    bool automatic = false;  // advances and updates by itself every frame

    // How many seconds of the way it shows.
    float TrailTime() const;
    // Sets the trail time, and lets it move to `target` at `speed` seconds a second.
    void SetTrailTime(float seconds, float target, float speed);
    void StartTrail(float targetSeconds, float fadeInSeconds);
    // Records where the object is at that time.
    void Advance(float time);
    void UpdateTrail(float time, float step);
    void Clear();
};

}  // namespace lark
