#include "platform/GamePluginManager.h"
#include "core/GameMainController.h"
#include "dress/assets/ZimoTextureRefData.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/ui/Localization.h"
#include "platform/NativeKit.h"
#include "platform/Utils.h"
#include "platform/ZimoCommonAndroid.h"

namespace lark {
namespace {

constexpr int kAlbumImageIds = 20;
constexpr float kOffDeviceAnswerSeconds = 1;

std::string NameWithoutExtension(const std::filesystem::path& path) { return path.stem().string(); }

Routine AwaitAnswer(std::function<bool()> isAnswered, std::function<void()> answerOffDevice) {
    if (Shared<Application>().IsAndroid()) {
        co_await Until(std::move(isAnswered), Wait::Moment::EndOfFrame);
    } else {
        co_await Seconds(kOffDeviceAnswerSeconds);
        answerOffDevice();
    }
}

}  // namespace

// Each routine subscribes through a Tracked of its own, so its handlers also go when it is stopped halfway.

Routine GamePluginManager::AlertViewShow(std::string pTitle, std::string pContent, std::string pButtonTitle,
                                         std::string pOtherButtonTitle,
                                         std::function<void(bool)> pActionOtherButtonClicked) {
    Log::Info("GamePluginManager->AlertViewShow: {}, {}, {}, {}", pTitle, pContent, pButtonTitle, pOtherButtonTitle);
    {
        const Tracked listener;
        NativeKit& kit = NativeKit::Instance();
        kit.onAlertButtonClicked.Subscribe(&listener,
                                           [this](const std::string& title) { AlertViewButtonClicked(title); });
        kit.onAlertCancelled.Subscribe(&listener, [this] { AlertViewCancelled(); });
        mAlertViewIsShowing = true;
        kit.ShowAlert(pTitle, pContent, pButtonTitle, pOtherButtonTitle);

        const auto clickEither = [&] {
            AlertViewButtonClicked(pOtherButtonTitle.empty() || Random::Float() < .5f ? pButtonTitle
                                                                                      : pOtherButtonTitle);
        };
        co_await AwaitAnswer([this] { return !mAlertViewIsShowing; }, clickEither);
    }
    if (pActionOtherButtonClicked) pActionOtherButtonClicked(mAlertViewClickedButtonTitle != pButtonTitle);
}

Routine GamePluginManager::PhotoAlbumPickImage(
    Vec2, std::function<void(std::shared_ptr<ZimoTextureRefData>)> pPhotoAlbumImagePicked) {
    ResetProcessResult();
    mPickedImagePath.clear();
    {
        const Tracked listener;
        NativeKit& kit = NativeKit::Instance();
        kit.onAlbumChooserSucceeded.Subscribe(
            &listener, [this](const std::string& path) { PhotoAlbumChooserSucceededEvent(path); });
        kit.onAlbumChooserCancelled.Subscribe(&listener, [this] { PhotoAlbumChooserCancelledEvent(); });
        mLastAlbumImageId = (mLastAlbumImageId + 1) % kAlbumImageIds;
        kit.PickFromAlbum(NameWithoutExtension(GameMainController::ScreenshotPath()) +
                          std::to_string(mLastAlbumImageId));

        co_await AwaitProcessResult(
            [this] { PhotoAlbumChooserSucceededEvent(Utils::ProjectFile("Assets/Game/UIs/dress_bg.png")); });
    }
    if (!pPhotoAlbumImagePicked) co_return;
    const bool picked = mProcessResult == ProcessResult::ProcessSucceed;
    pPhotoAlbumImagePicked(picked ? std::make_shared<ZimoTextureRefData>(FileUrl(mPickedImagePath), -1) : nullptr);
}

Routine GamePluginManager::PhotoAlbumSaveImage(std::string pImagePath) {
    ResetProcessResult();
    const bool saved = NativeKit::Instance().SaveToAlbum(pImagePath, NameWithoutExtension(pImagePath));
    co_await NextFrame();
    mProcessResult = saved ? ProcessResult::ProcessSucceed : ProcessResult::ProcessFailed;
    ShowPromptMessage(saved ? Localize("txt_prompt_info_share_photo_album_succeed")
                            : Localize("txt_prompt_info_share_photo_album_failed") + "\n" + mProcessResultInfo,
                      1.5f);
}

Routine GamePluginManager::ShareContentByFacebook(std::string pImagePath, std::string, std::string pContent) {
    return ShareContent(ZimoCommonAndroid::ShareContentByFacebook, "txt_prompt_info_share_facebook",
                        std::move(pImagePath), std::move(pContent));
}

Routine GamePluginManager::ShareContentBySinaWeibo(std::string pImagePath, std::string, std::string pContent) {
    return ShareContent(ZimoCommonAndroid::ShareContentBySinaWeibo, "txt_prompt_info_share_sinaweibo",
                        std::move(pImagePath), std::move(pContent));
}

Routine GamePluginManager::ShareContent(SocialShare share, std::string promptKey, std::string imagePath,
                                        std::string content) {
    ResetProcessResult();
    {
        const Tracked listener;
        ZimoCommonAndroid& bridge = ZimoCommonAndroid::Instance();
        bridge.shareContentSucceeded.Subscribe(&listener, [this] { ShareContentSucceed(); });
        bridge.shareContentCancelled.Subscribe(&listener, [this] { ShareContentCancelled(); });
        bridge.shareContentFailed.Subscribe(&listener, [this](const std::string& error) { ShareContentFailed(error); });
        share(imagePath, content);
        co_await AwaitProcessResult([this] { ShareContentSucceed(); });
    }
    StopActivityIndicator();

    std::string outcome;
    switch (mProcessResult) {
        case ProcessResult::ProcessSucceed: outcome = Localize(promptKey + "_succeed"); break;
        case ProcessResult::ProcessFailed: outcome = Localize(promptKey + "_failed") + "\n" + mProcessResultInfo; break;
        default: outcome = Localize(promptKey + "_cancelled"); break;
    }
    co_await AlertViewShow(Localize("txt_prompt_title_info"), outcome, Localize("txt_prompt_button_ok"));
}

Routine GamePluginManager::ShareContentByMail(std::string pImagePath, std::string pTitle, std::string pContent,
                                              bool pIsHTML, std::string pToAddress) {
    ResetProcessResult();
    NativeKit::Instance().ShowMailComposer(pToAddress, pTitle, pContent, pIsHTML, pImagePath);
    StopActivityIndicator();
    co_return;
}

Routine GamePluginManager::ShowParentalGate(std::function<void(bool)> pEndAction) {
    ResetProcessResult();
    co_await NextFrame();
    ParentalGateVerifyFinished(true);
    if (pEndAction) pEndAction(mProcessResult == ProcessResult::ProcessSucceed);
}

void GamePluginManager::ResetProcessResult() {
    mProcessResult = ProcessResult::None;
    mProcessResultInfo.clear();
}

Routine GamePluginManager::AwaitProcessResult(std::function<void()> answerOffDevice) {
    return AwaitAnswer([this] { return mProcessResult != ProcessResult::None; }, std::move(answerOffDevice));
}

void GamePluginManager::ShareContentSucceed() {
    Log::Info("GamePluginManager->ShareContentSucceed.");
    mProcessResult = ProcessResult::ProcessSucceed;
}

void GamePluginManager::ShareContentCancelled() {
    Log::Info("GamePluginManager->ShareContentCancelled.");
    mProcessResult = ProcessResult::ProcessCancelled;
}

void GamePluginManager::ShareContentFailed(const std::string& pError) {
    Log::Info("GamePluginManager->ShareContentFailed: {}", pError);
    mProcessResult = ProcessResult::ProcessFailed;
    mProcessResultInfo = pError;
}

void GamePluginManager::ParentalGateVerifyFinished(bool pIsVerified) {
    Log::Info("GamePluginManager->ParentalGateClosed: {}", pIsVerified ? "True" : "False");
    mProcessResult = pIsVerified ? ProcessResult::ProcessSucceed : ProcessResult::ProcessFailed;
}

void GamePluginManager::PhotoAlbumChooserSucceededEvent(const std::string& pImagePath) {
    Log::Info("GamePluginManager->PhotoAlbumChooserSucceededEvent: {}", pImagePath);
    mPickedImagePath = pImagePath;
    mProcessResult = pImagePath.empty() ? ProcessResult::ProcessFailed : ProcessResult::ProcessSucceed;
}

void GamePluginManager::PhotoAlbumChooserCancelledEvent() {
    Log::Info("GamePluginManager->PhotoAlbumChooserCancelledEvent");
    mProcessResult = ProcessResult::ProcessCancelled;
}

void GamePluginManager::AlertViewButtonClicked(const std::string& pButtonTitle) {
    Log::Info("{}GamePluginManager->AlertViewButtonClicked: {}", Time::Frame(), pButtonTitle);
    mAlertViewClickedButtonTitle = pButtonTitle;
    mAlertViewIsShowing = false;
}

void GamePluginManager::AlertViewCancelled() {
    Log::Info("{}GamePluginManager->AlertViewCancelled. ", Time::Frame());
    mAlertViewClickedButtonTitle.reset();
    mAlertViewIsShowing = false;
}

}  // namespace lark
