// What the two house-ad controllers share: read the index once, then, while a display is registered, hand it the image
// of one app after another.
#pragma once

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdDownloadManager.h"
#include "engine/scene/Component.h"

namespace lark {

class ZimoAdRotation : public Component {
public:
    enum class ProcessStatus { Non, DataDownload, ImageDownload, ImageDisplay, LoopDelay };
    using ImageDisplayCoroutneFunc = std::function<Routine(TextureRef)>;

    static constexpr const char* mRecordUpdateTimeKey = "zimo_ad_update_time";
    static constexpr const char* mRecordUpdateVersionKey = "zimo_ad_update_version";

    void Init();
    // An empty address fetches nothing.
    void StartDownloadIndexData(const std::string& pUrl);
    // Opens the store page of the app whose image shows, or before the first image, of the one being fetched.
    void ShowApp() const;
    bool NeedDisplay() const { return bool(mControls.DisplayAdCoroutneFunc); }
    ProcessStatus Status() const { return mStatus; }

protected:
    // Each controller class has its own, which exist without a controller.
    struct Controls {
        ImageDisplayCoroutneFunc DisplayAdCoroutneFunc;
        bool AdPaused = false;
    };
    using ImageField = std::string ZimoAdIndexAppData::*;

    ZimoAdRotation(const char* className, ImageField image, Controls& controls)
        : mClassName(className), mImage(image), mControls(controls) {}

    void Update() override;

    TextureRef mCurrImage;

private:
    void Warn(const char* what) const;
    void IndexDataDownloadFinished(std::optional<ZimoAdIndexData> index);
    void SetUpdateVersion();
    void StartDownloadNextImage();
    void ImageDonwloadFinished(TextureRef texture);
    Routine DisplayImage(TextureRef texture);
    void BeginLoopDelay();

    const char* mClassName;
    ImageField mImage;
    Controls& mControls;

    ZimoAdDownloadManager mDownloadManager;
    ProcessStatus mStatus = ProcessStatus::Non;
    bool mShouldDisplay = false;
    ZimoAdIndexData mIndexData;
    const ZimoAdIndexAppData *mMainAppData = nullptr, *mCurrAppData = nullptr,
                             *mShownAppData = nullptr;  // in the index
    int mCurrAppDataIndex = -1;
    double mCurrLoopDelay = 0;
    int mUpdateVersion = 0;
};

}  // namespace lark
