// Fetches the house ads' index, and their images through a file cache. Each routine calls its action once, with none
// after a failure, unless it is stopped first.
#pragma once

#include <filesystem>

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdIndexData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

namespace lark {

struct ZimoAdDownloadManager {
    // An index from the web can name only images on the web. A local one may name files beside it.
    static Routine DownloadIndexData(std::string pUrl, std::function<void(std::optional<ZimoAdIndexData>)> pEndAction);
    static Routine DownloadImage(std::string pUrl, int pVersion, std::function<void(TextureRef)> pEndAction);

    // Directly in the cache folder, whatever the URL.
    static std::filesystem::path CachePath(const std::string& url, int version);
};

}  // namespace lark
