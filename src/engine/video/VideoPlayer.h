// Plays a video file, with its sound, into a texture, on unscaled time. It stops when it is disabled.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace lark {

class VideoPlayer : public Component {
public:
    bool loop = false;

    VideoPlayer();
    ~VideoPlayer() override;

    // A path or a file URL. What cannot be played is logged and answers false.
    bool Open(const std::string& location);
    // Goes on after Pause; otherwise starts over.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    float Length() const;
    float Position() const;

    // The same texture from Open on.
    TextureRef Picture() const { return mPicture; }

    // Not raised while it loops.
    Event<> onFinished;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Film;

    void JoinSound();

    std::unique_ptr<Film> mFilm;
    TextureRef mPicture;
    bool mPlaying = false;
    double mStartTime = 0;  // while it plays, on the Mixer's clock
    double mRestPosition = 0;
};

}  // namespace lark
