// The publisher package's odds and ends: Java containers, shipped files and the versions of its own packages.
#pragma once

#include <span>

#include "publisher/support/PublisherTypes.h"
#include "publisher/support/QZPJson.h"
#include "publisher/support/QZPUtils.h"

namespace lark {

// Holds no state, so its functions can be called without an instance; those that use Java or the
// application reach them through Shared.
struct HsdkUtils {
    using Path = std::filesystem::path;

    // The text is read as the privacy facade's own type and then converted to the manager's.
    static ConsentType StringToConsentType(const std::string& text);
    // The index of the first of an enumeration's names that holds the text or lies within it, whatever the case.
    static std::optional<int> GetEnumFromString(const std::string& text, const char* enumName,
                                                std::span<const char* const> names);

    // An empty map gives an empty HashMap; null means that the Java object could not be made.
    static JavaRef CreateJavaHashMapFromDictionary(const TextMap& map);
    // A null value gives a null reference, not an empty JSONObject.
    static JavaRef CreateJavaJSONObjectFromDictionary(const QZPValue& map);
    // Takes a pointer so that no map, which gives none, stays distinct from an empty map, which
    // gives "{}".
    static std::optional<std::string> BuildJsonStringFromDict(const TextMap* map);
    static std::optional<std::string> BuildJsonStringFromDict(const QZPValue& map);

    static void MakeDir(const Path& path);
    static std::optional<std::string> ReadAndroidAssetsFile(const std::string& path) { return std::nullopt; }
    static std::optional<std::string> ReadStreamingAssetsFile(const std::string& relativePath) {
        return QZPUtils::ReadStreamingAssetsFile(relativePath);
    }
    // False when either the read or the write fails.
    static bool CopyStreamingAssetsFile(const std::string& relativePath, const Path& destination);
    // Never overwrites. Throws std::runtime_error.
    static void DirectoryCopy(const Path& source, const Path& destination, bool recursive);
    // Returns nothing, so a caller learns of a failure only from the log or by looking for the
    // files.
    static void Unzip(const std::string& streamingAssetsZipFilePath, const Path& destinationFolder);
    // The result can be parsed even when no file was found, as it is then an empty JSON object.
    static std::string ReadHsdkConfigFromFile();

    static std::string temporaryCachePath() { return {}; }
    static std::string bundleVersion();
    static std::string BundleIdentifier();
    static Java& PlayerJavaClass();
    static JavaRef CurrentActivity() { return PlayerJavaClass().currentActivity; }
    static std::string HsdkRootPath() { return QZPUtils::CombinePaths({"Drovane", "HSDK"}); }
    static void NativeLog(const std::string& line);
};

// Judges a package by its shipped version file alone. A true answer says that the file can be
// read, not that the matching service has been set up.
struct HsdkVersionsMgr {
    static bool IsPackageExist(const std::string& pkgName);
    static bool IsGLDInstalled() { return IsPackageExist("HSDKGameLevelData"); }
    static bool IsMonetizationInstalled() { return IsPackageExist("HSDKMonetization"); }
    static bool IsBannersInstalled() { return IsPackageExist("HSDKBanners"); }
    static bool IsSplashInstalled() { return IsPackageExist("HSDKSplash"); }
    static bool IsGoogleAnalyticsInstalled() { return IsPackageExist("HSDKGoogleAnalytics"); }
    static bool IsCrashToolInstalled() { return IsPackageExist("HSDKCrashTool"); }
    static bool IsAppsFlyerInstalled() { return IsPackageExist("HSDKAppsFlyer"); }
};

}  // namespace lark
