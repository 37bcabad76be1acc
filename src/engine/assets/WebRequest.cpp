#include "engine/assets/WebRequest.h"

#include "engine/assets/FileWait.h"
#include "engine/assets/web/Transfer.h"
#include "engine/assets/web/Workers.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"

namespace lark {

// Runs the transfers and, at the start of a frame, marks the requests whose transfer is over. Shared.
class WebRequest::Runner : public Tracked {
public:
    Runner() { World::Current().On(Phase::Input).Subscribe(this, &Runner::Collect); }
    ~Runner() override {
        for (const Pending& pending : mPending) pending.transfer->cancelled = true;
    }

    std::shared_ptr<WebRequest> Start(std::string url, std::filesystem::path cacheFile) {
        auto transfer = std::make_shared<Transfer>();
        transfer->url = std::move(url);
        transfer->cacheFile = std::move(cacheFile);
        auto request = std::make_shared<WebRequest>(transfer);
        Workers& workers = transfer->IsRemote() ? mNetworkWorkers : mFileWorkers;
        // The job holds no reference, so that a finished transfer's assets go with its request, on this thread.
        mPending.push_back({request, transfer, workers.Add([job = transfer.get()] { job->Run(); }), Time::Frame()});
        return request;
    }

private:
    struct Pending {
        std::weak_ptr<WebRequest> request;
        std::shared_ptr<Transfer> transfer;
        std::future<void> over;
        int64_t startFrame = 0;
    };

    // A virtual clock waits for files, and runs no faster than the real one while a server is being waited for.
    void Collect() {
        if (mPending.empty()) return;
        const bool headless = Shared<Application>().headless;
        const std::chrono::duration<double> patience(headless ? Time::UnscaledDelta() : 0);
        const auto deadline = std::chrono::steady_clock::now() + patience;
        std::erase_if(mPending, [&](const Pending& pending) {
            if (pending.startFrame == Time::Frame()) return false;
            if (headless && !pending.transfer->IsRemote()) Shared<FileWait>().HoldStillFor(pending.over);
            if (pending.over.wait_until(deadline) != std::future_status::ready) return false;
            if (const auto request = pending.request.lock()) request->mDone = true;
            return true;
        });
    }

    std::vector<Pending> mPending;  // outlives the workers
    // Apart, so that a slow server never holds up a file.
    Workers mFileWorkers, mNetworkWorkers;
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Shared<Runner>().Start(std::move(url), {}); }

std::shared_ptr<WebRequest> WebRequest::GetCached(std::string url, int version) {
    std::filesystem::path file = CacheFileFor(Shared<Paths>().cache, url, version);
    return Shared<Runner>().Start(std::move(url), std::move(file));
}

double WebRequest::TakeFileWaitMs() { return std::exchange(Shared<FileWait>().ms, 0); }

WebRequest::~WebRequest() { mTransfer->cancelled = true; }

const std::string& WebRequest::Url() const { return mTransfer->url; }

Wait WebRequest::Done() const {
    return Until([request = shared_from_this()] { return request->IsDone(); });
}

float WebRequest::Progress() const { return mDone ? 1 : mTransfer->progress.load(); }
const std::string& WebRequest::Error() const { return Outcome().error; }
const std::string& WebRequest::Bytes() const { return Outcome().bytes; }

std::shared_ptr<Texture> WebRequest::AsTexture() const {
    if (!Outcome().texture) Log::Warning("{} gave no picture", Url());
    return Outcome().texture;
}

std::shared_ptr<Bundle> WebRequest::AsBundle() const {
    if (!mBundle && Outcome().bundle) mBundle = Outcome().bundle->Finish();
    if (!mBundle) Log::Warning("{} gave no bundle", Url());
    return mBundle;
}

const Transfer& WebRequest::Outcome() const {
    static const Transfer kNothingYet;
    return mDone ? *mTransfer : kNothingYet;
}

}  // namespace lark
