/*
 * Works out language, screen class, asset suffix and the way to open links from the current
 * platform and screen. Android questions go to the Java bridge, and elsewhere the application's
 * own fields or fixed rules answer. Store links build on this: ShowAppInStore() asks CanOpenUrl()
 * about the deep link, and OpenUrl() then chooses between the system and the in-game web view.
 */
#include "platform/ZimoPlatformSpecialSettings.h"

#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "platform/BuildSettings.h"
#include "platform/NativeKit.h"
#include "platform/ZimoCommonAndroid.h"

namespace lark {
namespace {

bool OnAndroid() { return Shared<Application>().IsAndroid(); }

}  // namespace

bool ZimoPlatformSpecialSettings::IsVideoSupported() { return Shared<BuildSettings>().splashVideo; }

ZimoLanguage ZimoPlatformSpecialSettings::Language() {
    const std::string code = OnAndroid() ? ZimoCommonAndroid::GetCurrentLanguage() : Shared<Application>().language;
    // On Android the match is exact, so "zh_TW" goes on to the Traditional test below. Elsewhere
    // any code that starts with "zh" ends here as Simplified.
    if (OnAndroid() ? code == "zh_CN" : code.starts_with("zh")) return ZimoLanguage::ChineseSimplified;
    if (code.starts_with("ja")) return ZimoLanguage::Japanese;
    if (code.starts_with("ko")) return ZimoLanguage::Korean;
    if (code.starts_with("zh_TW") || code.starts_with("zh_HK")) return ZimoLanguage::ChineseTraditional;
    // Whatever matched nothing is English, including the bridge's fallback "en-US".
    return ZimoLanguage::English;
}

bool ZimoPlatformSpecialSettings::IsIOS5() {
    const std::string& system = Shared<Application>().operatingSystem;
    // Accepts both "iPhone OS 5.1" and a bare "5.1".
    return system.starts_with("iPhone OS 5") || system.starts_with('5');
}

bool ZimoPlatformSpecialSettings::IsLowEndDevice() { return Shared<Application>().screenHeight < 600; }

bool ZimoPlatformSpecialSettings::IsHighEndDevice() { return Shared<Application>().screenHeight > 1024; }

std::string ZimoPlatformSpecialSettings::DeviceAssetSuffix() {
    // A height of 480 gives "_1x", 800 gives an empty suffix and 1080 gives "_4x".
    if (IsLowEndDevice()) return LowEndDeviceAssetSuffix();
    return IsHighEndDevice() ? HightEndDeviceAssetSuffix() : "";
}

std::string ZimoPlatformSpecialSettings::EmbeddedPathProtocalHeader() { return OnAndroid() ? "" : "file://"; }

// On Android the shipped folder is a URL already, and elsewhere the header makes it one.
std::string ZimoPlatformSpecialSettings::AssetEmbeddedRootUrl() { return FileUrl(Shared<Paths>().Streaming()) + "/"; }

bool ZimoPlatformSpecialSettings::IsAppInstalled(const std::string& pAppPackageName, const std::string&) {
    // An empty name is answered without asking the plug-in.
    return !pAppPackageName.empty() && ZimoCommonAndroid::IsAppInstalled(pAppPackageName);
}

bool ZimoPlatformSpecialSettings::CanOpenUrl(const std::string& pUrl) {
    if (pUrl.empty()) return false;
    if (OnAndroid()) return ZimoCommonAndroid::CanOpenUrl(pUrl);
    // Without the plug-in only web addresses count as openable, so an app's own scheme is refused.
    return pUrl.starts_with("http://") || pUrl.starts_with("https://");
}

void ZimoPlatformSpecialSettings::OpenUrl(const std::string& pUrl, bool pForceOutSide) {
    // The web view is for Android devices that are not low-end, and only when the caller does not
    // insist on leaving the game.
    if (IsLowEndDevice() || pForceOutSide || !OnAndroid()) {
        Shared<Application>().OpenUrl(pUrl);
    } else {
        NativeKit::Instance().ShowWebView(pUrl);
    }
}

std::string ZimoPlatformSpecialSettings::AppStoreUrl(const std::string& pAppPackageName, const std::string&) {
    if (pAppPackageName.empty()) return {};
    return UrlOnHost("https", Shared<BuildSettings>().storeHost,
                     "/store/apps/details?id=" + EscapeUrl(pAppPackageName));
}

void ZimoPlatformSpecialSettings::ShowAppInStore(const std::string& pUrl, const std::string& pDeepUrl,
                                                 const std::string&) {
    const bool deep = CanOpenUrl(pDeepUrl);
    // A deep link is forced out of the game, while the plain store address may open in the web
    // view. AppStoreDeepUrl() answers empty, so the overload by package name takes the plain
    // address.
    OpenUrl(deep ? pDeepUrl : pUrl, deep);
}

void ZimoPlatformSpecialSettings::ShowAppInStore(const std::string& pAppPackageName, const std::string& pAppId) {
    ShowAppInStore(AppStoreUrl(pAppPackageName, pAppId), AppStoreDeepUrl(pAppPackageName, pAppId), pAppId);
}

// The callback is taken by value because the coroutine keeps its own copy while it waits; a
// reference could outlive the caller's object.
Routine ZimoPlatformSpecialSettings::DownloadExpansion(std::function<void(bool)> pEndAction) {
    co_await NextFrame();
    if (pEndAction) pEndAction(true);
}

}  // namespace lark
