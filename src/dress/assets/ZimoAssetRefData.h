// One file behind a URL, fetched when its progress is first asked for and let go when nothing uses it. Whoever makes a
// reference owns it; its download runs on the shared dress controller and ends with the reference.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace lark {

class WebRequest;

class ZimoAssetRefData {
public:
    // The version of a file that bypasses the download cache.
    static constexpr int kUncached = -1;

    ZimoAssetRefData(std::string pUrl, int pVersion) : mUrl(std::move(pUrl)), mVersion(pVersion) {}
    ZimoAssetRefData(const ZimoAssetRefData&) = delete;
    ZimoAssetRefData& operator=(const ZimoAssetRefData&) = delete;
    virtual ~ZimoAssetRefData() { mDownload.Stop(); }

    const std::string& Url() const { return mUrl; }
    int Version() const { return mVersion; }

    // Asking either starts the download when the reference is idle, so a failed one is tried again by a later poll.
    // After a few failures it counts as downloaded with nothing in it, until it is cleaned: nobody waits for ever.
    float DownloadProgress();
    bool IsDownloaded() { return DownloadProgress() >= 1; }

    bool IsDownloading() const { return mWWW != nullptr; }
    bool CanCleaned() const { return mIsDownloaded && !IsDownloading(); }
    bool IsCleaned() { return CanCleaned() && IsDownloaded(); }

    Routine Download();
    // True when everything was dropped and the reference counts as not downloaded again.
    bool CleanAllUnusedDatas();

protected:
    virtual void ObtainDatasFromWWW(const WebRequest& pWWW) { mIsDownloaded = true; }
    virtual bool HasUsingDatas() const { return false; }
    // What takes milliseconds to read is read in a frame of its own, so that a scene asking for many at once is not
    // held up.
    virtual bool IsReadAlone() const { return false; }
    virtual void CleanUnusedDatas() {}

private:
    void FinishDownload();
    // Claims this frame for one that is read alone.
    bool MayReadNow() const;

    const std::string mUrl;
    const int mVersion;
    std::shared_ptr<WebRequest> mWWW;
    bool mIsDownloaded = false;
    int mFailures = 0;
    float mNextTryTime = 0;
    RoutineHandle mDownload;
};

}  // namespace lark
