// Decodes pictures on a thread of its own, a few ahead of those shown. A VideoPlayer or a CameraFeed owns it.
#pragma once

#include <memory>
#include <thread>

#include "engine/render/Texture.h"
#include "engine/video/MediaSource.h"

namespace lark {

class PictureStream {
public:
    enum class AtEnd { Stop, Repeat };

    // A source that cannot be read is logged and gives no pictures.
    PictureStream(const MediaSource& source, AtEnd atEnd);
    ~PictureStream();

    // Puts the picture for that time, or a camera's newest, into the texture; false when there is no new one.
    // Only a headless Application, and only for a plain file, waits for the decoder.
    bool Show(double seconds, Texture& texture);

private:
    struct Queue;

    std::shared_ptr<Queue> mQueue;
    bool mIsPlainFile;
    std::jthread mThread;
};

}  // namespace lark
