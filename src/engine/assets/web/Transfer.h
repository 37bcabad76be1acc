// The part of a web request that runs on a worker thread: the cache, the fetching and the decoding.
#pragma once

#include <atomic>
#include <filesystem>

#include "engine/assets/UnpackedBundle.h"

namespace lark {

struct Transfer {
    static constexpr size_t kMaxBytes = size_t(128) << 20;

    void Run();
    bool IsRemote() const;

    std::string url;
    std::filesystem::path cacheFile;  // empty: the cache is not used

    std::atomic<float> progress = 0;
    std::atomic<bool> cancelled = false;

    // The worker's until Run returns.
    std::string error;
    std::string bytes;
    std::optional<UnpackedBundle> bundle;
    TextureRef texture;
};

// Where the cache keeps that version of a URL. No part of the URL shows in the name.
std::filesystem::path CacheFileFor(const std::filesystem::path& cacheFolder, std::string_view url, int version);

// Fills in the bytes from an http or https URL, or throws.
void Download(Transfer& transfer);

}  // namespace lark
