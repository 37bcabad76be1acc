// FFmpeg's functions, loaded when first needed: linked in, its libraries would slow down every start of the game.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace lark {

// A table of function pointers, each filled in by name when an object is constructed. Constructing
// one therefore loads the libraries, and throws if a single function is absent. Callers go through
// Get, which does this once.
struct Ffmpeg {
    // Both throw BadData where the libraries are missing.
    static const Ffmpeg& Get();
    // Needs the device library besides the others, which playing a file does not.
    static const AVInputFormat* CameraFormat();

    // Gives a result that is no error code, and otherwise throws BadData.
    static int Check(int result);

    // One deleter for all these types, chosen by overload. Where FFmpeg wants the address of a
    // pointer in order to null it, it gets that of the parameter, a copy, so the unique_ptr's own
    // pointer is not touched.
    struct Free {
        void operator()(AVCodecContext* codec) const { Get().avcodec_free_context(&codec); }
        void operator()(AVFrame* frame) const { Get().av_frame_free(&frame); }
        void operator()(AVPacket* packet) const { Get().av_packet_free(&packet); }
        void operator()(SwsContext* scaler) const { Get().sws_freeContext(scaler); }
        void operator()(SwrContext* resampler) const { Get().swr_free(&resampler); }
    };
    template <class T>
    using Owned = std::unique_ptr<T, Free>;

    // Gives the address of a function and never null, since it throws when no library has the
    // name. The caller must cast it to the right type.
    static void* Find(const char* name);

// The type comes from FFmpeg's own declaration, which decltype reads without making the linker
// look for the function. A function must be listed below before it can be called through the
// table.
#define LARK_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    LARK_FUNCTION(av_dict_free);
    LARK_FUNCTION(av_dict_set);
    LARK_FUNCTION(av_find_best_stream);
    LARK_FUNCTION(av_find_input_format);
    LARK_FUNCTION(av_frame_alloc);
    LARK_FUNCTION(av_frame_free);
    LARK_FUNCTION(av_frame_get_buffer);
    LARK_FUNCTION(av_interleaved_write_frame);
    LARK_FUNCTION(av_log_set_level);
    LARK_FUNCTION(av_packet_alloc);
    LARK_FUNCTION(av_packet_free);
    LARK_FUNCTION(av_packet_rescale_ts);
    LARK_FUNCTION(av_packet_unref);
    LARK_FUNCTION(av_read_frame);
    LARK_FUNCTION(av_strerror);
    LARK_FUNCTION(av_write_trailer);
    LARK_FUNCTION(avcodec_alloc_context3);
    LARK_FUNCTION(avcodec_find_encoder);
    LARK_FUNCTION(avcodec_free_context);
    LARK_FUNCTION(avcodec_open2);
    LARK_FUNCTION(avcodec_parameters_from_context);
    LARK_FUNCTION(avcodec_parameters_to_context);
    LARK_FUNCTION(avcodec_receive_frame);
    LARK_FUNCTION(avcodec_receive_packet);
    LARK_FUNCTION(avcodec_send_frame);
    LARK_FUNCTION(avcodec_send_packet);
    LARK_FUNCTION(avformat_alloc_output_context2);
    LARK_FUNCTION(avformat_close_input);
    LARK_FUNCTION(avformat_find_stream_info);
    LARK_FUNCTION(avformat_free_context);
    LARK_FUNCTION(avformat_new_stream);
    LARK_FUNCTION(avformat_open_input);
    LARK_FUNCTION(avformat_write_header);
    LARK_FUNCTION(avio_closep);
    LARK_FUNCTION(avio_open);
    LARK_FUNCTION(swr_alloc_set_opts2);
    LARK_FUNCTION(swr_convert);
    LARK_FUNCTION(swr_free);
    LARK_FUNCTION(swr_get_out_samples);
    LARK_FUNCTION(swr_init);
    LARK_FUNCTION(sws_freeContext);
    LARK_FUNCTION(sws_getCachedContext);
    LARK_FUNCTION(sws_scale);
#undef LARK_FUNCTION
};

}  // namespace lark
