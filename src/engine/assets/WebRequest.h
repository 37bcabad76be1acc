// Fetches one file, http or https URL without blocking a frame. Dropping the request cancels it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace lark {

class Bundle;
class Texture;

class WebRequest {
public:
    // It is never done before the next frame. With a headless Application a file always is by then.
    static std::shared_ptr<WebRequest> Get(std::string url);
    // From the download cache when it holds that URL at that version; otherwise fetched and, if a bundle, kept there.
    static std::shared_ptr<WebRequest> GetCached(std::string url, int version);

    const std::string& Url() const;
    bool IsDone() const;
    Wait Done() const;
    float Progress() const;
    // Empty on success.
    const std::string& Error() const;

    const std::string& Bytes() const;
    // None when the body is no such thing, which is logged.
    std::shared_ptr<Texture> AsTexture() const;
    std::shared_ptr<Bundle> AsBundle() const;
};

}  // namespace lark
