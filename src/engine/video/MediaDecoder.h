// Decodes the pictures or the sound of one file or camera. It is for one thread at a time, and throws BadData.
#pragma once

#include <optional>
#include <stop_token>

#include "engine/assets/Image.h"
#include "engine/audio/AudioClip.h"
#include "engine/video/Ffmpeg.h"
#include "engine/video/MediaSource.h"

namespace lark {

class MediaDecoder {
public:
    // Once a stop is requested it behaves as if at its end.
    explicit MediaDecoder(const MediaSource& source, std::stop_token stop = {});

    // Picks the one track that is decoded; false when there is none of that type.
    bool Choose(AVMediaType type);

    double Length() const;
    int Width() const { return mCodec->width; }
    int Height() const { return mCodec->height; }

    // Both give none at the end, or for an empty track.
    std::optional<Image> NextPicture();
    AudioClipRef WholeSound(const std::string& name);
    // Of the last picture, from the first one's.
    double PictureTime() const { return mPictureTime; }

private:
    struct Close {
        void operator()(AVFormatContext* file) const { Ffmpeg::Get().avformat_close_input(&file); }
    };

    bool DecodeFrame();
    void SendPacket();

    const Ffmpeg& mAv = Ffmpeg::Get();
    std::stop_token mStop;
    std::unique_ptr<AVFormatContext, Close> mFile;
    const AVStream* mTrack = nullptr;
    Ffmpeg::Owned<AVCodecContext> mCodec;
    Ffmpeg::Owned<AVPacket> mPacket{mAv.av_packet_alloc()};
    Ffmpeg::Owned<AVFrame> mFrame{mAv.av_frame_alloc()};
    Ffmpeg::Owned<SwsContext> mScaler;
    std::optional<int64_t> mFirstStamp;
    double mPictureTime = 0;
};

}  // namespace lark
