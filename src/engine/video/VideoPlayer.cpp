/*
 * Plays a video by the Mixer's clock, to which both pictures and sound are fitted. Open decodes
 * the first picture and creates a Film, which decodes the whole sound on another thread. Play
 * starts the picture stream, and Update shows the picture that is due and starts the sound as soon
 * as it is ready. At the end, Update stops and then either plays again or raises onFinished.
 */
#include "engine/video/VideoPlayer.h"

#include <future>

#include "engine/assets/BadData.h"
#include "engine/audio/Mixer.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/video/MediaDecoder.h"
#include "engine/video/PictureStream.h"

namespace lark {
namespace {

// Null stands for a file without sound as well as for a failure; the pictures play on in silence.
AudioClipRef DecodeSound(const std::string& path, const std::stop_token& stop) try {
    MediaDecoder decoder({path}, stop);
    return decoder.Choose(AVMEDIA_TYPE_AUDIO) ? decoder.WholeSound(path) : nullptr;
} catch (const BadData& error) {
    Log::Error("Cannot play the sound of {}: {}", path, error.what());
    return nullptr;
}

}  // namespace

// The file that is open.
struct VideoPlayer::Film {
    Film(std::string file, double length) : path(std::move(file)), length(length) {
        sound = std::async(std::launch::async, DecodeSound, path, closing.get_token());
    }
    ~Film() {
        // The future of std::async waits for its thread when it is destroyed, and this request
        // keeps that wait short.
        closing.request_stop();
        Silence();
    }

    void Silence() {
        if (voice) std::exchange(voice, {})->stopped = true;
    }

    std::string path;
    double length;
    std::stop_source closing;
    std::shared_future<AudioClipRef> sound;
    VoiceRef voice;
    std::unique_ptr<PictureStream> pictures;
};

VideoPlayer::VideoPlayer() : mPicture(std::make_shared<Texture>(Image(16, 16, {0, 0, 0, 255}), "video")) {}
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Open(const std::string& location) try {
    // The old film goes before the new one is checked, so after a failed Open there is none and
    // Play does nothing.
    Stop();
    mFilm.reset();
    const std::filesystem::path path = PathOfFileUrl(location).value_or(location);
    Demand(std::filesystem::is_regular_file(path), "there is no such file");
    MediaDecoder decoder({path});
    Demand(decoder.Choose(AVMEDIA_TYPE_VIDEO) && decoder.Length() > 0, "it is no video");
    std::optional<Image> first = decoder.NextPicture();
    Demand(first.has_value(), "it has no pictures");

    mFilm = std::make_unique<Film>(path, decoder.Length());
    mPicture->EditPixels() = std::move(*first);
    mPicture->Apply();
    return true;
} catch (const std::runtime_error& error) {
    Log::Error("Cannot play the video {}: {}", location, error.what());
    return false;
}

void VideoPlayer::Play() {
    if (!mFilm || mPlaying) return;
    if (!mFilm->pictures)
        mFilm->pictures = std::make_unique<PictureStream>(MediaSource{mFilm->path}, PictureStream::AtEnd::Stop);
    // Resting at 3 with the clock at 10, the start becomes 7 and the position goes on from 3.
    // JoinSound reads the position, so this and the flag are set before it is called.
    mStartTime = Shared<Mixer>().Now() - mRestPosition;
    mPlaying = true;
    JoinSound();
}

void VideoPlayer::Pause() {
    // Read before the flag falls, since Position would then give the old resting value.
    mRestPosition = Position();
    mPlaying = false;
    if (mFilm) mFilm->Silence();
}

void VideoPlayer::Stop() {
    mRestPosition = 0;
    mPlaying = false;
    if (!mFilm) return;
    mFilm->Silence();
    // The next Play thus opens a stream at the first picture, whereas after Pause it goes on with
    // this one.
    mFilm->pictures.reset();
}

float VideoPlayer::Length() const { return mFilm ? float(mFilm->length) : 0; }
float VideoPlayer::Position() const { return float(mPlaying ? Shared<Mixer>().Now() - mStartTime : mRestPosition); }

// Starts the sound at the current position: if it is ready 1.5 seconds after the start, it begins
// 1.5 seconds in. Until then each Update tries again.
void VideoPlayer::JoinSound() {
    if (mFilm->voice) return;
    if (Shared<Application>().headless) mFilm->sound.wait();
    if (mFilm->sound.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (const AudioClipRef& sound = mFilm->sound.get()) mFilm->voice = Shared<Mixer>().Start(sound, 1, Position());
}

void VideoPlayer::Update() {
    if (!mPlaying) return;
    JoinSound();
    mFilm->pictures->Show(Position(), *mPicture);
    if (Position() < Length()) return;
    // Comes first so that Play starts from 0, and so that a handler of onFinished finds the player
    // stopped.
    Stop();
    loop ? Play() : onFinished();
}

}  // namespace lark
