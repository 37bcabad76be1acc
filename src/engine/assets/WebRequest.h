// Fetches one file, http or https URL without blocking a frame, and decodes a picture or a bundle on the way.
// Dropping the request cancels it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace lark {

class Bundle;
class Texture;
struct Transfer;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // Use Get or GetCached.
    explicit WebRequest(std::shared_ptr<Transfer> transfer) : mTransfer(std::move(transfer)) {}
    WebRequest(const WebRequest&) = delete;
    ~WebRequest();

    // It is never done before the next frame. With a headless Application a file always is by then.
    static std::shared_ptr<WebRequest> Get(std::string url);
    // From the download cache when it holds that URL at that version; otherwise fetched and, if a bundle, kept there.
    static std::shared_ptr<WebRequest> GetCached(std::string url, int version);
    // How long this frame held still, until now, for the files that a headless clock waits for. A phone never waits:
    // it finds the file ready in a later frame.
    static double TakeFileWaitMs();

    const std::string& Url() const;
    bool IsDone() const { return mDone; }
    Wait Done() const;
    float Progress() const;
    // Empty on success.
    const std::string& Error() const;

    const std::string& Bytes() const;
    // None when the body is no such thing, which is logged.
    std::shared_ptr<Texture> AsTexture() const;
    std::shared_ptr<Bundle> AsBundle() const;

private:
    class Runner;

    const Transfer& Outcome() const;

    std::shared_ptr<Transfer> mTransfer;
    bool mDone = false;
    mutable std::shared_ptr<Bundle> mBundle;
};

}  // namespace lark
