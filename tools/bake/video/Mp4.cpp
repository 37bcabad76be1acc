/*
 * Encodes a movie through FFmpeg into a temporary MP4 file and returns the file's bytes. The
 * writer adds its tracks first, since the header describes them, then writes the header, the
 * frames and the trailer. Pictures and sound both become frames stamped in their own track's
 * ticks, and Encode turns these into packets for the one shared file. FFmpeg calls whose result is
 * checked end the encoding when they fail.
 */
#include "bake/video/Mp4.h"

#include <cstring>

#include "bake/core/Files.h"
#include "engine/assets/BadData.h"
#include "engine/audio/Mixer.h"
#include "engine/system/TemporaryFolder.h"
#include "engine/video/Ffmpeg.h"

namespace lark::bake {
namespace {

class Mp4Writer {
public:
    explicit Mp4Writer(const fs::path& path) {
        AVFormatContext* file = nullptr;
        Ffmpeg::Check(mAv.avformat_alloc_output_context2(&file, nullptr, "mp4", path.c_str()));
        mFile.reset(file);
        Ffmpeg::Check(mAv.avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    }

    // The first picture is drawn ahead of the others because its size sets the codec's, and it is
    // then used again as frame 0. At 25 pictures a second, 6 seconds make 150 frames, the last of
    // them drawn for 5.96 s.
    void Write(const Movie& movie) {
        const Image first = movie.picture(0);
        const Track pictures = AddTrack(AV_CODEC_ID_H264, movie.fps, [&](AVCodecContext& codec) {
            codec.width = first.width;
            codec.height = first.height;
            codec.pix_fmt = AV_PIX_FMT_YUV420P;
        });
        Track sound;
        if (!movie.sound.empty()) {
            sound = AddTrack(AV_CODEC_ID_AAC, Mixer::kSampleRate, [](AVCodecContext& codec) {
                codec.sample_rate = Mixer::kSampleRate;
                codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
                codec.ch_layout = {AV_CHANNEL_ORDER_NATIVE, 1, {AV_CH_LAYOUT_MONO}};
            });
        }
        Ffmpeg::Check(mAv.avformat_write_header(mFile.get(), nullptr));
        for (int i = 0; i < std::lround(movie.seconds * float(movie.fps)); ++i)
            WritePicture(pictures, i == 0 ? first : movie.picture(float(i) / float(movie.fps)), i);
        // The encoder may still hold frames back, and the end of the movie would be lost without
        // this.
        Encode(pictures, nullptr);
        // The sound can follow after all the pictures, as the muxer interleaves the packets of
        // both tracks by time.
        if (sound.codec) WriteSound(sound, movie.sound);
        Ffmpeg::Check(mAv.av_write_trailer(mFile.get()));
    }

private:
    struct Track {
        Ffmpeg::Owned<AVCodecContext> codec;
        AVStream* stream = nullptr;
    };
    struct Close {
        // The output is closed first, because the context that is freed next holds the pointer to
        // it.
        void operator()(AVFormatContext* file) const {
            Ffmpeg::Get().avio_closep(&file->pb);
            Ffmpeg::Get().avformat_free_context(file);
        }
    };

    // The codec must be configured before it is opened, and its parameters copied to the stream
    // afterwards, when they include the headers the encoder has made. MP4 keeps those in the
    // file's header, hence the global header flag.
    Track AddTrack(AVCodecID id, int ticksASecond, const std::function<void(AVCodecContext&)>& configure) {
        const AVCodec* encoder = mAv.avcodec_find_encoder(id);
        Demand(encoder != nullptr, "FFmpeg lacks an encoder");
        Track track{Ffmpeg::Owned<AVCodecContext>(mAv.avcodec_alloc_context3(encoder)),
                    mAv.avformat_new_stream(mFile.get(), nullptr)};
        track.codec->time_base = track.stream->time_base = {1, ticksASecond};
        track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        track.codec->thread_count = 1;  // the same bytes on any machine
        configure(*track.codec);
        Ffmpeg::Check(mAv.avcodec_open2(track.codec.get(), encoder, nullptr));
        Ffmpeg::Check(mAv.avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()));
        return track;
    }

    // Serves both kinds of track: a picture has a size and no samples, a sound frame has samples
    // and no size, and FFmpeg allocates the buffer to suit. The tick is a picture's index or the
    // index of a frame's first sample.
    Ffmpeg::Owned<AVFrame> NewFrame(const Track& track, int64_t tick, int samples = 0) {
        Ffmpeg::Owned<AVFrame> frame(mAv.av_frame_alloc());
        frame->format = track.stream->codecpar->format;
        frame->width = track.codec->width;
        frame->height = track.codec->height;
        frame->ch_layout = track.codec->ch_layout;
        frame->nb_samples = samples;
        frame->pts = tick;
        Ffmpeg::Check(mAv.av_frame_get_buffer(frame.get(), 0));
        return frame;
    }

    void WritePicture(const Track& track, Image image, int index) {
        const auto frame = NewFrame(track, index);
        // The call either reuses the context it is given or frees it, so mScaler has to let go of
        // it first.
        mScaler.reset(mAv.sws_getCachedContext(mScaler.release(), image.width, image.height, AV_PIX_FMT_RGBA,
                                               frame->width, frame->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr,
                                               nullptr, nullptr));
        Demand(mScaler != nullptr, "a picture is empty");
        image.pixels.resize(image.pixels.size() + 64);  // the scaler reads a little beyond the end
        // An Image keeps its bottom row first, so the scaler starts at the last row and steps
        // backwards, by -3040 bytes for a width of 760. The pointer is taken after the resize,
        // which may move the pixels.
        const uint8_t* topRow[4] = {&image.At(0, image.height - 1).r};
        const int downwards[4] = {-4 * image.width};
        mAv.sws_scale(mScaler.get(), topRow, downwards, 0, image.height, frame->data, frame->linesize);
        Encode(track, frame.get());
    }

    void WriteSound(const Track& track, const std::vector<float>& samples) {
        // The encoder sets frame_size when it is opened, and only the last frame may be shorter:
        // at 1024, 2500 samples go in as 1024, 1024 and 452.
        for (int64_t at = 0; at < std::ssize(samples); at += track.codec->frame_size) {
            const int count = int(std::min<int64_t>(track.codec->frame_size, std::ssize(samples) - at));
            const auto frame = NewFrame(track, at, count);
            std::memcpy(frame->data[0], &samples[at], count * sizeof(float));
            Encode(track, frame.get());
        }
        Encode(track, nullptr);
    }

    // No frame ends the track.
    void Encode(const Track& track, const AVFrame* frame) {
        Ffmpeg::Check(mAv.avcodec_send_frame(track.codec.get(), frame));
        const Ffmpeg::Owned<AVPacket> packet(mAv.av_packet_alloc());
        // One frame may yield no packet or several. A negative result ends the loop, when the
        // encoder wants more input or is drained.
        while (mAv.avcodec_receive_packet(track.codec.get(), packet.get()) >= 0) {
            packet->stream_index = track.stream->index;
            // Done before the rescaling, while one tick still means one picture or one sample.
            packet->duration = std::max<int64_t>(packet->duration, 1);
            mAv.av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
            // This takes over the packet's data and leaves the packet blank for the next turn.
            Ffmpeg::Check(mAv.av_interleaved_write_frame(mFile.get(), packet.get()));
        }
    }

    const Ffmpeg& mAv = Ffmpeg::Get();
    std::unique_ptr<AVFormatContext, Close> mFile;
    Ffmpeg::Owned<SwsContext> mScaler;
};

}  // namespace

std::string EncodeMp4(const Movie& movie) {
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "movie.mp4";
    // The writer is a temporary that dies with this statement, which closes the file before it is
    // read back.
    Mp4Writer(path).Write(movie);
    return ReadBytes(path);
}

}  // namespace lark::bake
