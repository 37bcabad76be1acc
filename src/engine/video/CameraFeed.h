// The live picture of a device camera, or of a video file that stands in for one. Whoever shows it owns it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"
#include "engine/video/MediaSource.h"

namespace lark {

class PictureStream;

struct CameraDevice {
    std::string name;
    bool frontFacing = false;
};

class CameraFeed : public Tracked {
public:
    // Application::cameraFiles where there are any, the second facing front and the others back. Else, unless the
    // application is headless, the video devices, the first facing front.
    static std::vector<CameraDevice> Devices();

    // Never blocks a frame, not even for a camera that delivers nothing.
    explicit CameraFeed(std::string deviceName, int wantedWidth = 640, int wantedHeight = 480, int wantedFps = 30);
    ~CameraFeed() override;

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    bool DidUpdateThisFrame() const { return mUpdated; }

    // Always the same texture: upright, and 16 by 16 until the first frame has come.
    TextureRef Picture() const { return mPicture; }

private:
    void Update();
    void Release();

    MediaSource mSource;
    TextureRef mPicture;
    std::unique_ptr<PictureStream> mStream;
    std::optional<double> mSeconds;  // since the first picture came
    bool mPlaying = false;
    bool mUpdated = false;
};

}  // namespace lark
