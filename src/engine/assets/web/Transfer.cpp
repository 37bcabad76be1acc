/*
 * Run looks in the cache, and on a miss fetches the bytes, decodes them and stores a bundle that
 * has a main asset for the next time. Each step leaves its result in the Transfer itself. A
 * std::exception from any of them ends as text in error, with bytes emptied.
 */
#include "engine/assets/web/Transfer.h"

#include <strings.h>

#include "engine/assets/BadData.h"
#include "engine/assets/image/Codecs.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

// A cached file opens with its URL, so two URLs with one hash are never taken for each other.
std::string CacheHeading(const Transfer& transfer) { return transfer.url + '\0'; }

bool ReadFromCache(Transfer& transfer) {
    const std::string heading = CacheHeading(transfer);
    const auto file = ReadFile(transfer.cacheFile, heading.size() + Transfer::kMaxBytes);
    if (!file) return false;
    if (file->starts_with(heading)) {
        transfer.bytes = file->substr(heading.size());
        transfer.bundle = UnpackedBundle::From(transfer.bytes, transfer.cacheFile.string());
        if (transfer.bundle && transfer.bundle->HasMainAsset()) return true;
    }
    Log::Warning("The cached copy of {} is damaged and is fetched again", transfer.url);
    std::error_code ignored;
    std::filesystem::remove(transfer.cacheFile, ignored);
    // Download appends to bytes, so what the bad copy left would end up in front of the new data.
    transfer.bytes.clear();
    transfer.bundle.reset();
    return false;
}

void Fetch(Transfer& transfer) {
    if (transfer.IsRemote()) return Download(transfer);
    const auto path = PathOfFileUrl(transfer.url);
    Demand(path.has_value(), "Not a file, http or https URL");
    auto bytes = ReadFile(*path, Transfer::kMaxBytes);
    if (!bytes) throw BadData("Cannot read the file " + path->string());
    transfer.bytes = std::move(*bytes);
}

// Bytes that are neither a zip nor a picture are no error here; they just stay in bytes.
void Decode(Transfer& transfer) {
    if (transfer.bytes.starts_with("PK")) {
        transfer.bundle = UnpackedBundle::From(transfer.bytes, transfer.url);
    } else if (LooksLikeImage(transfer.bytes)) {
        auto image = DecodeImage(transfer.bytes, transfer.url);
        if (image) transfer.texture = std::make_shared<Texture>(std::move(*image));
    }
}

}  // namespace

bool Transfer::IsRemote() const {
    return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

void Transfer::Run() try {
    if (cancelled || (!cacheFile.empty() && ReadFromCache(*this))) return;
    Fetch(*this);
    Decode(*this);
    // Stores only what ReadFromCache would accept; anything else would be removed and fetched
    // again on the next run.
    if (!cacheFile.empty() && bundle && bundle->HasMainAsset()) WriteFile(cacheFile, CacheHeading(*this) + bytes);
} catch (const std::exception& failure) {
    error = failure.what();
    bytes = {};
}

std::filesystem::path CacheFileFor(const std::filesystem::path& cacheFolder, std::string_view url, int version) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a, which unlike std::hash is the same in every build
    // The cast keeps a byte such as 0xc3 at 195 where char is signed, and the product wraps at 64
    // bits. An empty URL with version 3 gives the name cbf29ce484222325-3.
    for (const char c : url) hash = (hash ^ uint8_t(c)) * 0x100000001b3;
    return cacheFolder / "downloads" / fmt::format("{:016x}-{}", hash, version);
}

}  // namespace lark
