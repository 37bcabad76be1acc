// The game's one door to the device: its identity and links, this build's switches, the language, the cameras, and the
// native dialogs. It lives on a lasting object of its own from its first use on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace lark {

class Texture;
class ZimoTextureRefData;

enum class GameLanguage { English, ChineseSimplified, Japanese, Korean, ChineseTraditional, Russia };

class GamePluginManager : public Component {
public:
    enum class ProcessResult { None, ProcessSucceed, ProcessFailed, ProcessCancelled };

    static GamePluginManager& ShareManager();

    // Does its work once.
    void Init();
    // Hooks that this edition leaves empty.
    void Clean() {}
    void InitLocalNotifications(bool pCancelAllOldOnes) {}
    void CleanLocalNotifications() {}
    void ShowMoreApps(bool pShow) {}

    GameLanguage Language() const { return mLanguage; }
    bool IsParentalGateEnabled() const;
    bool IsMoreGameEnabled() const { return !mAppMoreGamesLinkUrl.empty(); }
    bool IsPromotionEnabled() const { return true; }
    bool IsAppStoreUrlLinkForceOutSide() const { return false; }
    bool IsGFWCustomized() const { return false; }
    bool IsSocialAvailable() const { return true; }
    bool ShouldCleanAssetsAfterSceneExited() const { return true; }
    bool MapSceneAllowGesture() const;
    bool BackKeyIsTouched() const;
    bool FrontFacingCameraIsReversed() const;
    bool BackFacingCameraIsReversed() const;
    float ScreenshotScaleRatio() const;
    std::string AppLink() const;
    std::string AppHyperlink() const;
    const std::string& appLinkUrl() const { return mAppLinkUrl; }
    // Empty without such a camera.
    const std::string& ForeWebCamDeviceName() const { return mForeWebCamDeviceName; }
    const std::string& BackWebCamDeviceName() const { return mBackWebCamDeviceName; }

    void StartActivityIndicator(std::string pIndicatorText);
    void StopActivityIndicator();
    void ShowPromptMessage(const std::string& pMsg, float pDuration);

    void ShowForParents();
    void ShowTermsOfUse();
    void WebViewShowAppUrl(const std::string& pAppUrl, const std::string& pWebUrl);
    void WebViewShowContest();
    void WebViewShowFacebook();
    void WebViewShowMoreGames();

    // These share one result slot, so they run one at a time. Off Android they answer by themselves.

    // The callback hears false for the first button, and true for the other or a cancelled alert.
    Routine AlertViewShow(std::string pTitle, std::string pContent, std::string pButtonTitle,
                          std::string pOtherButtonTitle = {}, std::function<void(bool)> pActionOtherButtonClicked = {});
    // The callback gets a reference that is not downloaded yet, or none.
    Routine PhotoAlbumPickImage(Vec2 pPosition,
                                std::function<void(std::shared_ptr<ZimoTextureRefData>)> pPhotoAlbumImagePicked);
    Routine PhotoAlbumSaveImage(std::string pImagePath);
    Routine ShareContentByFacebook(std::string pImagePath, std::string pTitle, std::string pContent);
    Routine ShareContentBySinaWeibo(std::string pImagePath, std::string pTitle, std::string pContent);
    Routine ShareContentByMail(std::string pImagePath, std::string pTitle, std::string pContent, bool pIsHTML,
                               std::string pToAddress = {});
    Routine ShowParentalGate(std::function<void(bool)> pEndAction);
    // How the last of the operations above ended.
    ProcessResult LastProcessResult() const { return mProcessResult; }

    void ShareContentSucceed();
    void ShareContentCancelled();
    void ShareContentFailed(const std::string& pError);
    void ShareContentCancelledByUser() { ShareContentCancelled(); }
    void ParentalGateVerifyFinished(bool pIsVerified);
    void PhotoAlbumChooserSucceededEvent(const std::string& pImagePath);
    void PhotoAlbumChooserCancelledEvent();
    void AlertViewButtonClicked(const std::string& pButtonTitle);
    void AlertViewCancelled();

    std::shared_ptr<Texture> indicatorMaskTexture;
    std::string indicatorText;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnGui() override;

private:
    struct Statics {
        Handle<GamePluginManager> mSharedManager;
        bool mInitialized = false;
    };
    using SocialShare = void (*)(const std::string& imagePath, const std::string& text);

    void InitAppSettings();
    void InitLanguage();
    void LayOutIndicator();

    void ResetProcessResult();
    Routine AwaitProcessResult(std::function<void()> answerOffDevice);
    Routine ShareContent(SocialShare share, std::string promptKey, std::string imagePath, std::string content);

    GameLanguage mLanguage = GameLanguage::English;
    std::string mAppBundleIdentifier;
    std::string mAppLinkUrl;
    std::string mAppContestLinkUrl;
    std::string mAppMoreGamesLinkUrl;
    std::string mAppLikeFacebookAppUrl;
    std::string mAppLikeFacebookWebUrl;
    int mLastAlbumImageId = 0;

    ProcessResult mProcessResult = ProcessResult::None;
    std::string mProcessResultInfo;
    std::string mPickedImagePath;
    bool mAlertViewIsShowing = false;
    std::optional<std::string> mAlertViewClickedButtonTitle;

    bool mIndicatorIsShowing = false;
    Rect mIndicatorMaskArea;
    int mIndicatorTextSize = 16;
    Rect mIndicatorTextArea;

    std::string mForeWebCamDeviceName;
    std::string mBackWebCamDeviceName;
};

}  // namespace lark
