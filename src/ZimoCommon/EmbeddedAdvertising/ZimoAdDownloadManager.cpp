/*
 * Gets the index and the images through WebRequest and hands the results to the caller's actions.
 * The index is checked and parsed, and its image addresses are filtered by where the index itself
 * came from. For an image, the cache file for the URL and version is tried first, and a fresh
 * download is written there once it has become a texture. A failure is logged and reaches the
 * action as an empty result.
 */
#include "ZimoCommon/EmbeddedAdvertising/ZimoAdDownloadManager.h"

#include "engine/assets/JsonData.h"
#include "engine/assets/WebRequest.h"
#include "engine/scene/Shared.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/Text.h"

namespace lark {
namespace {

constexpr const char* kTypeName = "ZimoCommon.EmbeddedAdvertising.ZimoAdDownloadManager";
// The index is read within a frame, and a body that is no index is logged.
constexpr size_t kMaxIndexBytes = 256 << 10, kMaxLoggedBytes = 1000;

bool IsOnTheWeb(const std::string& url) {
    return LowerCase(url).starts_with("http://") || LowerCase(url).starts_with("https://");
}

// For a local index ads/index.json, a.png becomes ads/a.png, while a web index gives an empty name
// for it and for any scheme but http and https.
std::string AllowedImage(const std::string& image, const std::string& indexUrl) {
    if (image.empty() || IsOnTheWeb(image)) return image;
    if (IsOnTheWeb(indexUrl)) return {};
    return image.find("://") == image.npos ? indexUrl.substr(0, indexUrl.rfind('/') + 1) + image : image;
}

std::optional<ZimoAdIndexData> ReadIndex(const WebRequest& request) {
    const auto fail = [](const std::string& why) {
        Log::Warning("{}->DownloadIndexData: {}", kTypeName, why);
        return std::nullopt;
    };
    if (!request.Error().empty()) return fail("www error [" + request.Error() + "]");
    // A body over 262144 bytes is not parsed, and takes the same way out as one that is no JSON
    // object.
    const nlohmann::json document =
        request.Bytes().size() <= kMaxIndexBytes ? JsonObjectOr(request.Bytes(), nullptr) : nullptr;
    if (!document.is_object()) {
        Log::Warning("{}", request.Bytes().substr(0, kMaxLoggedBytes));
        return fail("json parse failed.");
    }
    std::optional<ZimoAdIndexData> index = ZimoAdIndexData::PhaseData(&document);
    if (!index) return fail("index data parse failed.");
    for (ZimoAdIndexAppData& app : index->AppDatas) {
        for (std::string* image : {&app.Icon, &app.ContentImage}) *image = AllowedImage(*image, request.Url());
    }
    return index;
}

}  // namespace

Routine ZimoAdDownloadManager::DownloadIndexData(std::string pUrl,
                                                 std::function<void(std::optional<ZimoAdIndexData>)> pEndAction) {
    const auto request = WebRequest::Get(pUrl);
    co_await request->Done();
    std::optional<ZimoAdIndexData> index = ReadIndex(*request);
    if (pEndAction) pEndAction(std::move(index));
}

std::filesystem::path ZimoAdDownloadManager::CachePath(const std::string& url, int version) {
    // Version 3 of shelf/icon.png is kept as icon_3.png. Without a slash, npos + 1 is 0 and the
    // whole URL is the name.
    const std::string name = EscapeUrl(url.substr(url.rfind('/') + 1));
    // A name without a dot gets its version at the end, since min turns npos into the length.
    const size_t dot = std::min(name.rfind('.'), name.size());
    return Shared<Paths>().cache / fmt::format("{}_{}{}", name.substr(0, dot), version, name.substr(dot));
}

Routine ZimoAdDownloadManager::DownloadImage(std::string pUrl, int pVersion,
                                             std::function<void(TextureRef)> pEndAction) {
    const std::filesystem::path file = CachePath(pUrl, pVersion);
    std::error_code ignored;
    // The error code makes a file that cannot be examined count as not cached instead of throwing.
    const bool cached = !pUrl.empty() && is_regular_file(file, ignored);
    const auto request = WebRequest::Get(cached ? FileUrl(file) : pUrl);
    co_await request->Done();

    if (!request->Error().empty()) Log::Warning("{}->DownloadImage: www error [{}]", kTypeName, request->Error());
    const TextureRef texture = request->Error().empty() ? request->AsTexture() : nullptr;
    if (texture && !cached) WriteFile(file, request->Bytes());
    // A damaged copy would otherwise hide the image for good.
    if (!texture && cached) remove(file, ignored);
    if (pEndAction) pEndAction(texture);
}

}  // namespace lark
