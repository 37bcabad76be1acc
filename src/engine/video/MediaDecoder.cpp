/*
 * Opens one file or camera through FFmpeg and turns its packets into images or a single stereo
 * clip. Choose must succeed before anything is decoded or its length asked, because it sets the
 * track and the codec. NextPicture and WholeSound both draw on DecodeFrame, which feeds in packets
 * until the codec gives a frame, reaches its end or a stop is requested. Packet, frame and scaler
 * are reused, so each decoded frame replaces the one before.
 */
#include "engine/video/MediaDecoder.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/assets/BadData.h"
#include "engine/audio/Mixer.h"

namespace lark {
namespace {

// Limits the area and not each side: 8192 by 2048 just passes.
constexpr int64_t kMaxPixels = 4096 * 4096;
// Ten minutes at the Mixer's rate, counted in stereo pairs.
constexpr size_t kMaxSoundSamples = size_t(600) * Mixer::kSampleRate;
// None of these can name another file or a server, as a playlist could.
constexpr const char* kFormats = "mov,matroska,avi,ogg,mpegts,gif,mjpeg,yuv4mpegpipe,image2,png_pipe,jpeg_pipe";

}  // namespace

MediaDecoder::MediaDecoder(const MediaSource& source, std::stop_token stop) : mStop(std::move(stop)) {
    const AVInputFormat* format = source.isCamera ? Ffmpeg::CameraFormat() : nullptr;
    AVDictionary* options = nullptr;
    const auto set = [&](const char* key, const std::string& text) { mAv.av_dict_set(&options, key, text.c_str(), 0); };
    if (source.isCamera) {
        set("video_size", fmt::format("{}x{}", source.width, source.height));
        set("framerate", std::to_string(source.fps));
    } else {
        set("protocol_whitelist", "file");
        set("format_whitelist", kFormats);
        set("pattern_type", "none");
    }
    AVFormatContext* file = nullptr;
    // With the prefix, a path such as a:b.mp4 is not taken for an address with the protocol a.
    const std::string address = source.isCamera ? source.path : "file:" + source.path;
    const int result = mAv.avformat_open_input(&file, address.c_str(), format, &options);
    // Opening leaves unused options in the dictionary, so it is freed before Check can throw.
    mAv.av_dict_free(&options);
    Ffmpeg::Check(result);
    mFile.reset(file);
    if (!source.isCamera) Ffmpeg::Check(mAv.avformat_find_stream_info(file, nullptr));
}

bool MediaDecoder::Choose(AVMediaType type) {
    const AVCodec* codec = nullptr;
    // Also negative when there is such a track but no decoder for it.
    const int index = mAv.av_find_best_stream(mFile.get(), type, -1, -1, &codec, 0);
    if (index < 0) return false;
    mTrack = mFile->streams[index];
    mCodec.reset(mAv.avcodec_alloc_context3(codec));
    Ffmpeg::Check(mAv.avcodec_parameters_to_context(mCodec.get(), mTrack->codecpar));
    Demand(int64_t(Width()) * Height() <= kMaxPixels, "its pictures are too large");
    // A stream can change its size later on, and the codec then refuses what exceeds the limit.
    mCodec->max_pixels = kMaxPixels;
    mCodec->pkt_timebase = mTrack->time_base;
    Ffmpeg::Check(mAv.avcodec_open2(mCodec.get(), codec, nullptr));
    return true;
}

// Prefers the track's own duration: 450000 units of 1/90000 second are 5 seconds. Otherwise it
// takes the container's, and 0 means that neither is known.
double MediaDecoder::Length() const {
    if (mTrack->duration > 0) return double(mTrack->duration) * av_q2d(mTrack->time_base);
    return mFile->duration > 0 ? double(mFile->duration) / AV_TIME_BASE : 0;
}

// Passes on one packet if it belongs to the chosen track. At the end, or when reading fails, the
// codec gets null instead: it then hands out the frames it still holds and after them AVERROR_EOF,
// which ends the loop in DecodeFrame.
void MediaDecoder::SendPacket() {
    const bool atEnd = mAv.av_read_frame(mFile.get(), mPacket.get()) < 0;
    // A damaged packet costs its own frame and no more.
    if (atEnd || mPacket->stream_index == mTrack->index)
        mAv.avcodec_send_packet(mCodec.get(), atEnd ? nullptr : mPacket.get());
    mAv.av_packet_unref(mPacket.get());
}

bool MediaDecoder::DecodeFrame() {
    while (!mStop.stop_requested()) {
        const int result = mAv.avcodec_receive_frame(mCodec.get(), mFrame.get());
        if (result == AVERROR_EOF) break;
        // Any other error, be it a call for more input or a broken frame, leads on to the next
        // packet.
        if (result >= 0) return true;
        SendPacket();
    }
    return false;
}

std::optional<Image> MediaDecoder::NextPicture() {
    if (!DecodeFrame()) return std::nullopt;
    // Stamps need not begin at zero: 3000 and 6000 in units of 1/30000 second become 0 and 0.1. A
    // frame without a stamp keeps the time of the one before.
    if (const int64_t stamp = mFrame->best_effort_timestamp; stamp != AV_NOPTS_VALUE) {
        if (!mFirstStamp) mFirstStamp = stamp;
        mPictureTime = (double(stamp) - double(*mFirstStamp)) * av_q2d(mTrack->time_base);
    }

    const int width = mFrame->width, height = mFrame->height;
    // The call reuses or frees the context it is given, so the pointer must let go of it first.
    mScaler.reset(mAv.sws_getCachedContext(mScaler.release(), width, height, AVPixelFormat(mFrame->format), width,
                                           height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    Demand(mScaler != nullptr, "its pictures have an unknown format");
    // The scaler wants aligned rows, and writes a little beyond their ends.
    const Ffmpeg::Owned<AVFrame> rgba(mAv.av_frame_alloc());
    rgba->format = AV_PIX_FMT_RGBA;
    rgba->width = width + 32;
    rgba->height = height;
    Ffmpeg::Check(mAv.av_frame_get_buffer(rgba.get(), 0));
    mAv.sws_scale(mScaler.get(), mFrame->data, mFrame->linesize, 0, height, rgba->data, rgba->linesize);

    Image image(width, height);
    // Row 0 of the frame is the top one and lands in the last row of the image. Rows are copied
    // singly because those of the frame are longer.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.At(0, height - 1 - y), rgba->data[0] + y * rgba->linesize[0], width * sizeof(Color32));
    return image;
}

AudioClipRef MediaDecoder::WholeSound(const std::string& name) {
    if (!DecodeFrame()) return nullptr;
    AVChannelLayout stereo{AV_CHANNEL_ORDER_NATIVE, 2, {AV_CH_LAYOUT_STEREO}};
    SwrContext* resampler = nullptr;
    Ffmpeg::Check(mAv.swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, Mixer::kSampleRate,
                                          &mFrame->ch_layout, AVSampleFormat(mFrame->format), mFrame->sample_rate, 0,
                                          nullptr));
    const Ffmpeg::Owned<SwrContext> owner(resampler);
    Ffmpeg::Check(mAv.swr_init(resampler));

    // The resampler is set up for the first frame's format and channels, so the clip ends where a
    // frame differs in these.
    const auto layout = [&] { return std::pair(mFrame->format, mFrame->ch_layout.nb_channels); };
    const auto firstLayout = layout();
    std::vector<StereoSample> samples;
    do {
        const size_t held = samples.size();
        // This is an upper bound. With 1000 samples held, room for 1100 and 1024 converted, the
        // vector grows to 2100 and is then cut to 2024.
        const int room = Ffmpeg::Check(mAv.swr_get_out_samples(resampler, mFrame->nb_samples));
        // What exceeds the limit is cut off, and the sound up to there is kept.
        if (held + room > kMaxSoundSamples) break;
        samples.resize(held + room);
        auto* into = reinterpret_cast<uint8_t*>(samples.data() + held);
        const auto** from = const_cast<const uint8_t**>(mFrame->extended_data);
        samples.resize(held + Ffmpeg::Check(mAv.swr_convert(resampler, &into, room, from, mFrame->nb_samples)));
    } while (DecodeFrame() && layout() == firstLayout);
    return AudioClip::FromSamples(std::move(samples), Mixer::kSampleRate, name);
}

}  // namespace lark
