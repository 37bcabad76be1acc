/*
 * Lists the capture devices and turns one of them, or a file, into a texture that is refreshed in
 * the Input phase. Play and Pause set a flag, and Update does the work: it opens a PictureStream
 * when one is needed and feeds it a clock that starts with the first picture shown. Stop and a
 * pause of the application drop the stream, so the next Update that finds the feed playing opens
 * the source anew.
 */
#include "engine/video/CameraFeed.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/video/PictureStream.h"

namespace lark {
namespace {

constexpr int kMaxDeviceNodes = 64;

// A camera also has nodes that deliver only metadata.
bool CapturesPictures(const std::string& path) {
    const int device = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0) return false;
    // Stays zeroed if the query fails, so such a node counts as no camera.
    v4l2_capability abilities{};
    ioctl(device, VIDIOC_QUERYCAP, &abilities);
    close(device);
    return abilities.device_caps & V4L2_CAP_VIDEO_CAPTURE;
}

}  // namespace

std::vector<CameraDevice> CameraFeed::Devices() {
    const auto& application = Shared<Application>();
    std::vector<CameraDevice> devices;
    // The size is read before the push, so of the files a, b and c only b gets true.
    for (const std::string& file : application.cameraFiles) devices.push_back({file, devices.size() == 1});
    if (!devices.empty() || application.headless) return devices;

    // A computer's own camera faces its user.
    for (int node = 0; node < kMaxDeviceNodes; ++node) {
        const std::string path = "/dev/video" + std::to_string(node);
        if (CapturesPictures(path)) devices.push_back({path, devices.empty()});
    }
    return devices;
}

CameraFeed::CameraFeed(std::string deviceName, int wantedWidth, int wantedHeight, int wantedFps)
    : mPicture(std::make_shared<Texture>(Image(16, 16, {0, 0, 0, 255}), deviceName)) {
    std::error_code ignored;
    const bool isCamera = std::filesystem::is_character_file(deviceName, ignored);
    mSource = {std::move(deviceName), isCamera, wantedWidth, wantedHeight, wantedFps};
    World::Current().On(Phase::Input).Subscribe(this, &CameraFeed::Update);
    Shared<Application>().onPause.Subscribe(this, [this](bool paused) {
        // Nothing films while the game is in the background.
        if (paused) Release();
    });
}

CameraFeed::~CameraFeed() = default;

void CameraFeed::Play() { mPlaying = true; }
void CameraFeed::Pause() { mPlaying = false; }

void CameraFeed::Stop() {
    mPlaying = false;
    Release();
}

void CameraFeed::Release() {
    mStream.reset();
    // Without this a reopened file would have to catch up with the old clock.
    mSeconds.reset();
}

void CameraFeed::Update() {
    mUpdated = false;
    if (!mPlaying || Shared<Application>().paused) return;
    using AtEnd = PictureStream::AtEnd;
    if (!mStream) mStream = std::make_unique<PictureStream>(mSource, mSource.isCamera ? AtEnd::Stop : AtEnd::Repeat);
    // The clock stands still until a picture has come, so a slow opening does not skip the start
    // of a file.
    if (mSeconds) *mSeconds += Time::UnscaledDelta();
    mUpdated = mStream->Show(mSeconds.value_or(0), *mPicture);
    if (mUpdated && !mSeconds) mSeconds = 0;
}

}  // namespace lark
