// Answers what differs between devices and platforms, afresh each time it is asked.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/Routine.h"

namespace lark {

enum class ZimoPlatform { Unknown, iOS, Amazon, GooglePlay, WP8 };
enum class ZimoLanguage { English, ChineseSimplified, Japanese, Korean, ChineseTraditional };

class ZimoPlatformSpecialSettings {
public:
    static bool IsVideoSupported();
    static bool CameraDeviceIsAvailable() { return true; }
    // Fixed, whatever platform the game runs on.
    static ZimoPlatform Platform() { return ZimoPlatform::GooglePlay; }
    static ZimoLanguage Language();
    static bool IsIOS5();

    // Low-end is a height below 600 and high-end one above 1024. Both limits are exclusive, so 600
    // and 1024 themselves belong to neither.
    static bool IsLowEndDevice();
    static bool IsHighEndDevice();
    static bool IsLowResolutionDevice() { return IsLowEndDevice(); }
    static bool IsHighResolutionDevice() { return IsHighEndDevice(); }
    static std::string LowEndDeviceAssetSuffix() { return "_1x"; }
    static std::string HightEndDeviceAssetSuffix() { return "_4x"; }
    // Empty for screens between the two classes, which therefore use the plain resource names.
    static std::string DeviceAssetSuffix();

    static std::string LocalPathProtocalHeader() { return "file://"; }
    static std::string EmbeddedPathProtocalHeader();
    static std::string AssetEmbeddedRootUrl();
    static std::string DefaultImageFormat() { return "png"; }

    // The URL scheme is ignored; only the package name decides.
    static bool IsAppInstalled(const std::string& pAppPackageName, const std::string& pAppUrlScheme);
    static bool CanOpenUrl(const std::string& pUrl);
    static void OpenUrl(const std::string& pUrl, bool pForceOutSide);
    static std::string AppStoreUrl(const std::string& pAppPackageName, const std::string& pAppId);
    // Empty, which CanOpenUrl() refuses, so the store page is opened by its ordinary address.
    static std::string AppStoreDeepUrl(const std::string& pAppPackageName, const std::string& pAppId) { return {}; }
    // Tries pDeepUrl first and falls back to pUrl. The app id is not used.
    static void ShowAppInStore(const std::string& pUrl, const std::string& pDeepUrl, const std::string& pAppId);
    static void ShowAppInStore(const std::string& pAppPackageName, const std::string& pAppId);

    // This edition has no expansion files, so it reports success after a frame.
    static Routine DownloadExpansion(std::function<void(bool)> pEndAction);

    // The variant made for this size of screen, or else the plain resource.
    template <class T>
    static std::shared_ptr<T> LoadResourceMatchDevice(const std::string& pResName) {
        // At a height of 1080 "bg" is tried as "bg_4x" and then as "bg". TryLoad must be the first
        // call, as its null answer is what leads to the plain name.
        std::shared_ptr<T> variant = TryLoad<T>(pResName + DeviceAssetSuffix());
        return variant ? variant : Load<T>(pResName);
    }
};

}  // namespace lark
