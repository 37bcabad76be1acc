// Plays a video file, with its sound, into a texture, on unscaled time.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace lark {

class VideoPlayer : public Component {
public:
    bool loop = false;

    // A path or a file URL. What cannot be played is logged and answers false.
    bool Open(const std::string& location);
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    float Length() const;
    float Position() const;

    // The same texture from Open on.
    TextureRef Picture() const;

    Event<> onFinished;
};

}  // namespace lark
