#include "platform/GamePluginManager.h"

#include <charconv>

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdController.h"
#include "core/ZimoGlobalDefs.h"
#include "engine/input/Input.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Localization.h"
#include "engine/video/CameraFeed.h"
#include "platform/BuildSettings.h"
#include "platform/NativeKit.h"
#include "platform/ZimoCommonAndroid.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {
namespace {

using Settings = ZimoPlatformSpecialSettings;

// In the order of GameLanguage.
constexpr const char* kLocalizations[] = {"language_en", "language_zh_hans", "language_ja",
                                          "language_ko", "language_zh_hant", "language_ru"};

int AndroidVersion(std::string_view system) {
    constexpr std::string_view kPrefix = "Android OS ";
    if (system.starts_with(kPrefix)) system.remove_prefix(kPrefix.size());
    int version = 0;
    std::from_chars(system.data(), system.data() + system.size(), version);
    return version;
}

bool ModelContains(std::string_view text) { return Shared<Application>().deviceModel.find(text) != text.npos; }

void OpenPublisherPage(std::string_view path) {
    Settings::OpenUrl(UrlOnHost("https", Shared<BuildSettings>().publisherHost, path), false);
}

}  // namespace

GamePluginManager& GamePluginManager::ShareManager() {
    Handle<GamePluginManager>& manager = Shared<Statics>().mSharedManager;
    if (!manager) {
        manager = CreateObject("Main Plugin Manager").Add<GamePluginManager>();
        manager->InitAppSettings();
    }
    return *manager;
}

void GamePluginManager::OnCreate() {
    if (const auto& shared = Shared<Statics>().mSharedManager; shared && shared != this) return Object().Destroy();
    Object().KeepAcrossLevels();
    Log::Info("{}", Shared<Paths>().Streaming().string());
}

void GamePluginManager::InitAppSettings() {
    const BuildSettings& build = Shared<BuildSettings>();
    mAppBundleIdentifier = Shared<Application>().identifier;
    mAppLinkUrl = Settings::AppStoreUrl(mAppBundleIdentifier, {});
    mAppContestLinkUrl = build.contestUrl;
    mAppMoreGamesLinkUrl =
        UrlOnHost("https", build.storeHost, "/store/apps/developer?id=" + EscapeUrl(build.storeDeveloperName));
    mAppLikeFacebookAppUrl = build.socialPageId.empty() ? "" : "fb://profile/" + build.socialPageId;
    mAppLikeFacebookWebUrl = build.socialPageUrl;

    for (const CameraDevice& camera : CameraFeed::Devices()) {
        std::string& name = camera.frontFacing ? mForeWebCamDeviceName : mBackWebCamDeviceName;
        if (name.empty()) name = camera.name;
    }
}

void GamePluginManager::OnFirstFrame() {
    indicatorMaskTexture = Load<Texture>(ZimoGlobalDefs::ResourceName_TextureWhite);
    LayOutIndicator();

    const std::string& system = Shared<Application>().operatingSystem;
    Log::Warning("{}", system);
    if (AndroidVersion(system) > 3) {
        NativeKit::Instance().InitTextToSpeech();
        NativeKit::Instance().SetAlertTheme(2);
    }
}

void GamePluginManager::Init() {
    if (std::exchange(Shared<Statics>().mInitialized, true)) return;
    InitLanguage();

    const std::string index = UrlOnHost("http", Shared<BuildSettings>().studioHost, "/vanta_more_apps/index.json");
    ZimoAdController::InitAd(index);
    ZimoAdController::SharedController()->Object().SetParent(Object());
    ZimoAppShelfIconController::InitAd(index);
    ZimoAppShelfIconController::SharedController()->Object().SetParent(Object());
    ZimoCommonAndroid::InitApp();
}

// The house ads know five languages; the game knows the same five, and Russian.
void GamePluginManager::InitLanguage() {
    const Application& application = Shared<Application>();
    const bool russian = application.IsAndroid() ? ZimoCommonAndroid::GetCurrentLanguage() == "ru"
                                                 : application.language.starts_with("ru");
    mLanguage = russian ? GameLanguage::Russia : GameLanguage(Settings::Language());
    Shared<Localization>().SetLanguage(kLocalizations[int(mLanguage)]);
}

bool GamePluginManager::IsParentalGateEnabled() const { return Shared<BuildSettings>().parentalGate; }

bool GamePluginManager::MapSceneAllowGesture() const { return Shared<BuildSettings>().mapGestures; }

bool GamePluginManager::BackKeyIsTouched() const { return Shared<Input>().WentUp(Key::Back); }

bool GamePluginManager::FrontFacingCameraIsReversed() const {
    return !ModelContains("Amazon KF") || ModelContains("KFJW");
}

bool GamePluginManager::BackFacingCameraIsReversed() const { return ModelContains("Amazon KF"); }

float GamePluginManager::ScreenshotScaleRatio() const { return Settings::IsHighResolutionDevice() ? .5f : 1; }

std::string GamePluginManager::AppLink() const { return Localize("txt_app_display_name") + " : " + mAppLinkUrl; }

std::string GamePluginManager::AppHyperlink() const {
    return fmt::format(R"(<a href="{}">({})</a>)", mAppLinkUrl, Localize("txt_app_display_name"));
}

void GamePluginManager::LayOutIndicator() {
    const Application& application = Shared<Application>();
    const int width = application.screenWidth, height = application.screenHeight;
    mIndicatorMaskArea = {0, 0, float(width), float(height)};
    mIndicatorTextSize = std::max(height / 640, 1) * 16;
    const int top = height / 2 + mIndicatorTextSize;
    mIndicatorTextArea = {0, float(top), float(width), float(2 * mIndicatorTextSize)};
}

void GamePluginManager::StartActivityIndicator(std::string pIndicatorText) {
    mIndicatorIsShowing = true;
    indicatorText = std::move(pIndicatorText);
    Shared<Application>().onActivityIndicator(true);
}

void GamePluginManager::StopActivityIndicator() {
    mIndicatorIsShowing = false;
    indicatorText.clear();
    Shared<Application>().onActivityIndicator(false);
}

void GamePluginManager::OnGui() {
    if (!mIndicatorIsShowing) return;
    // A window, unlike a phone's screen, can change its size.
    LayOutIndicator();
    Gui& gui = Shared<Gui>();
    if (indicatorMaskTexture) gui.DrawTexture(mIndicatorMaskArea, indicatorMaskTexture, Color::Black.WithAlpha(.5f));
    if (!indicatorText.empty()) gui.CenteredText(mIndicatorTextArea, indicatorText, float(mIndicatorTextSize));
}

void GamePluginManager::ShowPromptMessage(const std::string& pMsg, float) { NativeKit::Instance().ShowToast(pMsg); }

void GamePluginManager::ShowForParents() { OpenPublisherPage("/privacy_policy_none_multiview.html"); }

void GamePluginManager::ShowTermsOfUse() { OpenPublisherPage("/terms_of_use_none_multiview.html"); }

void GamePluginManager::WebViewShowAppUrl(const std::string& pAppUrl, const std::string& pWebUrl) {
    Settings::ShowAppInStore(pWebUrl, pAppUrl, {});
}

void GamePluginManager::WebViewShowContest() { Settings::OpenUrl(mAppContestLinkUrl, false); }

void GamePluginManager::WebViewShowFacebook() { WebViewShowAppUrl(mAppLikeFacebookAppUrl, mAppLikeFacebookWebUrl); }

void GamePluginManager::WebViewShowMoreGames() { Settings::OpenUrl(mAppMoreGamesLinkUrl, false); }

}  // namespace lark
