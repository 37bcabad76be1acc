#include "dress/assets/ZimoAssetRefData.h"

#include "dress/controller/ZimoDressController.h"
#include "engine/assets/WebRequest.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

// A file on the device is there or not, whereas a server may be back in a moment.
constexpr int kTriesOfAFile = 3;
constexpr int kTriesOfAServer = 6;
constexpr float kServerPauseSeconds = 1;

// The frame in which something that is read alone was last read.
struct Readings {
    int64_t frame = -1;

    bool TakeFrame() {
        if (frame == Time::Frame()) return false;
        frame = Time::Frame();
        return true;
    }
};

}  // namespace

bool ZimoAssetRefData::MayReadNow() const { return !IsReadAlone() || Shared<Readings>().TakeFrame(); }

float ZimoAssetRefData::DownloadProgress() {
    // A poll that comes before the routine's turn would otherwise lose a frame, and an item loads in several stages.
    if (mWWW && mWWW->IsDone() && MayReadNow()) {
        mDownload.Stop();
        FinishDownload();
    }
    if (mIsDownloaded) return 1;
    if (mWWW) return std::clamp(mWWW->Progress(), 0.f, .99f);
    if (Time::UnscaledNow() >= mNextTryTime) mDownload = ZimoDressController::SharedController()->Start(Download());
    return 0;
}

Routine ZimoAssetRefData::Download() {
    Log::Info("WWW download: url[{}] ver[{}].", mUrl, mVersion);
    const auto request = mVersion < 0 ? WebRequest::Get(mUrl) : WebRequest::GetCached(mUrl, mVersion);
    mWWW = request;
    co_await request->Done();
    co_await Until([this] { return MayReadNow(); });
    if (mWWW == request) FinishDownload();
}

void ZimoAssetRefData::FinishDownload() {
    const auto request = std::exchange(mWWW, nullptr);
    if (request->Error().empty()) return ObtainDatasFromWWW(*request);

    Log::Warning("WWW download: url[{}] ver[{}]: err[{}].", mUrl, mVersion, request->Error());
    const bool isFile = PathOfFileUrl(mUrl).has_value();
    if (++mFailures >= (isFile ? kTriesOfAFile : kTriesOfAServer)) {
        Log::Error("WWW download: url[{}] ver[{}]: given up.", mUrl, mVersion);
        mIsDownloaded = true;
    } else if (!isFile && mFailures > 1) {
        mNextTryTime = Time::UnscaledNow() + kServerPauseSeconds;
    }
}

bool ZimoAssetRefData::CleanAllUnusedDatas() {
    if (!CanCleaned()) return false;
    CleanUnusedDatas();
    if (HasUsingDatas()) return false;
    mIsDownloaded = false;
    mFailures = 0;
    return true;
}

}  // namespace lark
