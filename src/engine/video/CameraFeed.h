// The live picture of a device camera, or of a video file that stands in for one. Whoever shows it owns it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"

namespace lark {

struct CameraDevice {
    std::string name;
    bool frontFacing = false;
};

class CameraFeed : public Tracked {
public:
    // Application::cameraFiles where there are any, else the video devices.
    static std::vector<CameraDevice> Devices();

    // Never blocks a frame, not even for a camera that delivers nothing.
    explicit CameraFeed(std::string deviceName, int wantedWidth = 640, int wantedHeight = 480, int wantedFps = 30);
    ~CameraFeed() override;

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    bool DidUpdateThisFrame() const;

    // Always the same texture: upright, and 16 by 16 until the first frame has come.
    TextureRef Picture() const;
};

}  // namespace lark
