/*
 * Loads FFmpeg's shared libraries and looks up functions in them by name. Get builds one table on
 * first use, and each of its pointers comes from Find. CameraFormat also loads the device library
 * and registers its formats. A missing library or function ends in BadData, and so does a negative
 * result given to Check.
 */
#include "engine/video/Ffmpeg.h"

#include <dlfcn.h>
#include <libavdevice/version_major.h>

#include "engine/assets/BadData.h"

namespace lark {
namespace {

// The versions are those of the headers, whose structures we read.
void* OpenLibrary(const std::string& name, int version) {
    void* library = dlopen((name + ".so." + std::to_string(version)).c_str(), RTLD_LAZY);
    if (!library) throw BadData(name + " is not installed");
    return library;
}

}  // namespace

void* Ffmpeg::Find(const char* name) {
    static void* const kLibraries[] = {OpenLibrary("libavformat", LIBAVFORMAT_VERSION_MAJOR),
                                       OpenLibrary("libswscale", LIBSWSCALE_VERSION_MAJOR),
                                       OpenLibrary("libswresample", LIBSWRESAMPLE_VERSION_MAJOR)};
    // dlsym also searches the libraries that each of these depends on, which is how functions of
    // libavcodec and libavutil are found without an entry here.
    for (void* library : kLibraries) {
        if (void* function = dlsym(library, name)) return function;
    }
    throw BadData(std::string("FFmpeg lacks ") + name);
}

const Ffmpeg& Ffmpeg::Get() {
    static const Ffmpeg kFunctions = [] {
        const Ffmpeg functions;
        functions.av_log_set_level(AV_LOG_QUIET);
        return functions;
    }();
    return kFunctions;
}

const AVInputFormat* Ffmpeg::CameraFormat() {
    static const AVInputFormat* const kFormat = [] {
        void* registerAll = dlsym(OpenLibrary("libavdevice", LIBAVDEVICE_VERSION_MAJOR), "avdevice_register_all");
        // Only after this does av_find_input_format know the device formats.
        if (registerAll) reinterpret_cast<void (*)()>(registerAll)();
        return Get().av_find_input_format("v4l2");
    }();
    Demand(kFormat != nullptr, "FFmpeg knows no cameras");
    return kFormat;
}

int Ffmpeg::Check(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    Get().av_strerror(result, reason, sizeof reason);
    throw BadData(reason);
}

}  // namespace lark
