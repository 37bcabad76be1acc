/*
 * Decodes on a thread of its own into a short queue, which Show empties on the caller's thread.
 * The mutex guards the pictures and the ended flag, and the condition variable signals both ways:
 * that there is room again, or that a picture or the end has come. The thread shares ownership of
 * the Queue, which can therefore outlive the PictureStream.
 */
#include "engine/video/PictureStream.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>

#include "engine/assets/BadData.h"
#include "engine/scene/Shared.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/video/MediaDecoder.h"

namespace lark {
namespace {

constexpr size_t kPicturesAhead = 4;
constexpr double kShortestRoundSeconds = .5;  // a still picture is not decoded over and over

bool IsPlainFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

// A camera that was let go of a moment ago may still be busy.
MediaDecoder OpenPatiently(const MediaSource& source, const std::stop_token& stop) {
    // A camera gets six attempts with 200 milliseconds between them, a file just one.
    for (int retries = source.isCamera ? 5 : 0;; --retries) {
        try {
            return MediaDecoder(source, stop);
        } catch (const BadData&) {
            if (retries == 0 || stop.stop_requested()) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
}

}  // namespace

struct PictureStream::Queue {
    struct Picture {
        double time = 0;
        Image image;
    };

    // Goes through the source once, and tells how long that lasts.
    double DecodeRound(const MediaSource& source, double startTime, const std::stop_token& stop) {
        MediaDecoder decoder = OpenPatiently(source, stop);
        Demand(decoder.Choose(AVMEDIA_TYPE_VIDEO), "it has no pictures");
        std::optional<Image> image = decoder.NextPicture();
        Demand(image.has_value(), "it delivers no pictures");
        for (; image; image = decoder.NextPicture()) {
            std::unique_lock lock(mutex);
            // A camera never waits for room: its unseen picture gives way to the newer one.
            if (source.isCamera) pictures.clear();
            // A stop request ends the wait too. The picture is then added even to a full queue,
            // and the next call of NextPicture ends the round.
            changed.wait(lock, stop, [&] { return pictures.size() < kPicturesAhead; });
            pictures.push_back({source.isCamera ? 0 : startTime + decoder.PictureTime(), std::move(*image)});
            changed.notify_all();
        }
        // Where the length is unknown, the time of the last picture stands in for it. The result
        // is where the next round's times begin.
        return std::max({decoder.Length(), decoder.PictureTime(), kShortestRoundSeconds});
    }

    void Decode(const MediaSource& source, AtEnd atEnd, const std::stop_token& stop) {
        try {
            double time = DecodeRound(source, 0, stop);
            while (atEnd == AtEnd::Repeat && !stop.stop_requested()) time += DecodeRound(source, time, stop);
        } catch (const std::exception& error) {
            // A stop can leave DecodeRound without a first picture, which it reports as an error
            // although nothing is wrong.
            if (!stop.stop_requested()) Log::Error("Cannot show {}: {}", source.path, error.what());
        }
        const std::scoped_lock lock(mutex);
        // Set after a failure as well, or a Show that waits would never return.
        ended = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Picture> pictures;
    bool ended = false;
};

// The thread works on copies of the source and of the queue's pointer, and so touches nothing of
// this object.
PictureStream::PictureStream(const MediaSource& source, AtEnd atEnd)
    : mQueue(std::make_shared<Queue>()),
      mIsPlainFile(IsPlainFile(source.path)),
      mThread([=, queue = mQueue](const std::stop_token& stop) { queue->Decode(source, atEnd, stop); }) {}

PictureStream::~PictureStream() {
    mThread.request_stop();
    // A device or a pipe can keep its reader waiting for ever.
    if (!mIsPlainFile) mThread.detach();
}

bool PictureStream::Show(double seconds, Texture& texture) {
    const bool waits = mIsPlainFile && Shared<Application>().headless;
    auto& pictures = mQueue->pictures;
    bool shown = false;
    std::unique_lock lock(mQueue->mutex);
    while (true) {
        if (waits) mQueue->changed.wait(lock, [&] { return !pictures.empty() || mQueue->ended; });
        // Late pictures are passed over: at 0.1 seconds, with 0, 0.04, 0.08 and 0.12 queued, the
        // one for 0.08 stays in the texture and 0.12 remains queued.
        if (pictures.empty() || pictures.front().time > seconds) break;
        texture.EditPixels() = std::move(pictures.front().image);
        pictures.pop_front();
        mQueue->changed.notify_all();
        shown = true;
    }
    if (shown) texture.Apply();
    return shown;
}

}  // namespace lark
