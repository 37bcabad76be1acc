/*
 * Takes the ads through a cycle of states: index download, delay, image download, display and
 * delay again. Update acts only during the delay; the other states end when a routine started here
 * finishes and the next state is set. The main, current and shown app pointers point into
 * mIndexData, so they are reset whenever it is replaced. The display function and the pause flag
 * are reached through mControls, which code outside can change at any time.
 */
#include "ZimoCommon/EmbeddedAdvertising/ZimoAdRotation.h"

#include "engine/system/DateTime.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {
namespace {

// Texts that are not both dates count as later when they differ.
bool IsLater(const std::string& time, const std::string& than) {
    const auto date = ParseDateTime(time), other = ParseDateTime(than);
    return date && other ? *date > *other : time != than;
}

}  // namespace

void ZimoAdRotation::Init() {
    StopAllRoutines();
    mStatus = ProcessStatus::Non;
    mMainAppData = mCurrAppData = mShownAppData = nullptr;
    mIndexData = {};
    mShouldDisplay = mControls.AdPaused = false;
}

void ZimoAdRotation::Warn(const char* what) const {
    Log::Warning("ZimoCommon.EmbeddedAdvertising.{}->{}", mClassName, what);
}

void ZimoAdRotation::StartDownloadIndexData(const std::string& pUrl) {
    // A failed index puts the status back to Non, so another start is possible; once the rotation
    // runs, this refuses.
    if (mStatus != ProcessStatus::Non) return Warn("StartDownloadIndexData: ad process ALREADY started.");
    if (pUrl.empty()) return;
    mStatus = ProcessStatus::DataDownload;
    Start(mDownloadManager.DownloadIndexData(pUrl, std::bind_front(&ZimoAdRotation::IndexDataDownloadFinished, this)));
}

void ZimoAdRotation::IndexDataDownloadFinished(std::optional<ZimoAdIndexData> index) {
    mStatus = ProcessStatus::Non;
    if (!index) return Warn("IndexDataDownloadFinished: index data download failed.");
    if (index->AppDatas.empty()) return Warn("IndexDataDownloadFinished: can NOT get app datas.");

    mIndexData = std::move(*index);
    // A main app id that is not in the list leaves null, and then the apps take turns.
    const auto main = std::ranges::find(mIndexData.AppDatas, mIndexData.MainAppId, &ZimoAdIndexAppData::Id);
    mMainAppData = main == mIndexData.AppDatas.end() ? nullptr : &*main;
    SetUpdateVersion();
    mCurrAppDataIndex = -1;
    mCurrAppData = mShownAppData = nullptr;
    mCurrImage = nullptr;
    BeginLoopDelay();
}

// The version is part of every cache file's name, so raising it fetches every image anew.
void ZimoAdRotation::SetUpdateVersion() {
    Preferences& saved = Shared<Preferences>();
    mUpdateVersion = 0;
    if (saved.HasKey(mRecordUpdateTimeKey)) {
        mUpdateVersion = saved.GetInt(mRecordUpdateVersionKey);
        // With version 3 saved, a later update time gives 4 and is recorded; an equal or earlier
        // one keeps 3. The first run records 0.
        if (!IsLater(mIndexData.UpdateTime, saved.GetString(mRecordUpdateTimeKey))) return;
        ++mUpdateVersion;
    }
    saved.SetString(mRecordUpdateTimeKey, mIndexData.UpdateTime);
    saved.SetInt(mRecordUpdateVersionKey, mUpdateVersion);
}

void ZimoAdRotation::BeginLoopDelay() {
    mStatus = ProcessStatus::LoopDelay;
    mCurrLoopDelay = mIndexData.LoopDelay;
}

void ZimoAdRotation::Update() {
    if (mStatus != ProcessStatus::LoopDelay || mControls.AdPaused) return;
    // A display that has just registered gets its image without waiting; while there is none, the
    // countdown stands still.
    if (NeedDisplay() && !mShouldDisplay) mCurrLoopDelay = 0;
    mShouldDisplay = NeedDisplay();
    if (!mShouldDisplay) return;
    if (mCurrLoopDelay > 0) {
        mCurrLoopDelay -= Time::Delta();
    } else {
        StartDownloadNextImage();
    }
}

void ZimoAdRotation::StartDownloadNextImage() {
    // A main app is taken up once; afterwards mCurrAppData equals it and this returns.
    if (mMainAppData && mMainAppData == mCurrAppData) return;
    // From -1, three apps give 0, 1, 2, 0. The list is not empty here, as
    // IndexDataDownloadFinished turns an empty one away.
    mCurrAppDataIndex = (mCurrAppDataIndex + 1) % int(mIndexData.AppDatas.size());
    mCurrAppData = mMainAppData ? mMainAppData : &mIndexData.AppDatas[mCurrAppDataIndex];
    // The state stays LoopDelay with the delay used up, so without a main app the next frame tries
    // the following one.
    if (ZimoPlatformSpecialSettings::IsAppInstalled(mCurrAppData->BundleId, mCurrAppData->UrlScheme)) return;
    mStatus = ProcessStatus::ImageDownload;
    Start(mDownloadManager.DownloadImage(mCurrAppData->*mImage, mUpdateVersion,
                                         std::bind_front(&ZimoAdRotation::ImageDonwloadFinished, this)));
}

void ZimoAdRotation::ImageDonwloadFinished(TextureRef texture) {
    if (texture) {
        Start(DisplayImage(std::move(texture)));
    } else {
        Warn("ImageDonwloadFinished: image download failed.");
        BeginLoopDelay();
    }
}

Routine ZimoAdRotation::DisplayImage(TextureRef texture) {
    mStatus = ProcessStatus::ImageDisplay;
    while (mControls.AdPaused) co_await EndOfFrame();
    // The display may have gone during the download or the pause, and calling an empty
    // std::function throws.
    if (NeedDisplay()) co_await mControls.DisplayAdCoroutneFunc(texture);
    mCurrImage = texture;
    // Set after the fade, so a touch during it still opens the earlier app's page.
    mShownAppData = mCurrAppData;
    BeginLoopDelay();
}

void ZimoAdRotation::ShowApp() const {
    if (const ZimoAdIndexAppData* app = mShownAppData ? mShownAppData : mCurrAppData)
        ZimoPlatformSpecialSettings::ShowAppInStore(app->PromotionUrl, app->PromotionUrlDeep, std::to_string(app->Id));
}

}  // namespace lark
