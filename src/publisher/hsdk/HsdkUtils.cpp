/*
 * Gathers stateless helpers that turn maps into Java objects or JSON, move shipped files to disk
 * and look up the configuration and package versions. Java work goes through the shared Java
 * object, and reading of shipped files goes through QZPUtils. Failures are mostly reported by an
 * empty result or a log line, while DirectoryCopy throws.
 */
#include "publisher/hsdk/HsdkUtils.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "publisher/facades/QZPPrivacySettings.h"

namespace lark {

namespace fs = std::filesystem;

ConsentType HsdkUtils::StringToConsentType(const std::string& text) {
    return QZPPrivacySettings::ToManager(QZPPrivacySettings::StringToConsentType(text));
}

std::optional<int> HsdkUtils::GetEnumFromString(const std::string& text, const char* enumName,
                                                std::span<const char* const> names) {
    const std::string wanted = LowerCase(text);
    // The first match wins, so the order of names matters. With "NONE" before "ONE", the text
    // "one" gives 0, because "none" contains it. An empty text matches the first name.
    for (int i = 0; i < std::ssize(names); ++i) {
        const std::string name = LowerCase(names[i]);
        if (name.find(wanted) != name.npos || wanted.find(name) != name.npos) return i;
    }
    Log::Error("Didn't match enum {} value of {}", enumName, text);
    return std::nullopt;
}

JavaRef HsdkUtils::CreateJavaHashMapFromDictionary(const TextMap& map) {
    const JavaRef hashMap = Shared<Java>().New("java.util.HashMap");
    // Without the Java object there is nothing to fill, so the caller gets null.
    if (!hashMap) return nullptr;
    for (const auto& [key, value] : map) hashMap->Call("put", key, value);
    return hashMap;
}

JavaRef HsdkUtils::CreateJavaJSONObjectFromDictionary(const QZPValue& map) {
    return map.is_null() ? nullptr : Shared<Java>().New("org.json.JSONObject", QZPJson::Serialize(map));
}

std::optional<std::string> HsdkUtils::BuildJsonStringFromDict(const TextMap* map) {
    if (!map) return std::nullopt;
    std::vector<std::string> pairs;
    for (const auto& [key, value] : *map) pairs.push_back(QZPJson::Quote(key) + " : " + QZPJson::Quote(value));
    return fmt::format("{{{}}}", fmt::join(pairs, ","));
}

std::optional<std::string> HsdkUtils::BuildJsonStringFromDict(const QZPValue& map) {
    return map.is_null() ? std::nullopt : std::optional(QZPJson::Serialize(map));
}

void HsdkUtils::MakeDir(const Path& path) {
    if (const JavaRef files = Shared<Java>().Class("com.drovane.hubsdk.core.utils.HubsdkFileUtils"))
        files->Call("makeDir", path.string());
}

bool HsdkUtils::CopyStreamingAssetsFile(const std::string& relativePath, const Path& destination) {
    const auto bytes = QZPUtils::ReadDataFromStreamingAssets(relativePath);
    // The write is tried only after a successful read, so a missing source leaves the destination
    // untouched.
    return bytes && WriteFile(destination, *bytes);
}

void HsdkUtils::DirectoryCopy(const Path& source, const Path& destination, bool recursive) {
    if (!fs::is_directory(source))
        throw std::runtime_error("Source directory does not exist or could not be found: " + source.string());
    // Missing parent folders are made here, since fs::copy creates only the last level itself.
    // Without the recursive option it copies the files directly inside source and skips the
    // subfolders.
    fs::create_directories(destination);
    fs::copy(source, destination, recursive ? fs::copy_options::recursive : fs::copy_options::none);
}

void HsdkUtils::Unzip(const std::string& streamingAssetsZipFilePath, const Path& destinationFolder) {
    // The archive is first copied to a real file in the destination folder, because the Java
    // unpacker is given file paths.
    const Path zip = destinationFolder / "tmpqzhsdk.zip";
    if (!CopyStreamingAssetsFile(streamingAssetsZipFilePath, zip))
        return Log::Error("Unzip:: Didn't read streaming assets zip file {}", streamingAssetsZipFilePath);
    // On other platforms nothing is unpacked, but the temporary copy is still removed below.
    if (Shared<Application>().IsAndroid()) {
        const JavaRef unpacker =
            Shared<Java>().New("com.drovane.hubsdk.core.utils.ZipDecompress", zip.string(), destinationFolder.string());
        if (unpacker) unpacker->Call("setActivity", CurrentActivity());
        if (!CallChain(unpacker, {"unzip"}).Bool())
            Log::Error("HsdkUtils::Unzip file {} was not unzipped to {}", zip.string(), destinationFolder.string());
    }
    // The error code overload keeps a failed removal from throwing; the leftover file is then
    // simply ignored.
    std::error_code ignored;
    fs::remove(zip, ignored);
}

std::string HsdkUtils::ReadHsdkConfigFromFile() {
    // The first file that can be read wins, so a store's own file takes precedence over the
    // general hsdk.json.
    for (const char* file : {"hsdk_google.json", "hsdk_amazon.json", "hsdk.json"}) {
        if (const auto text = ReadStreamingAssetsFile(file)) return *text;
    }
    if (const auto text = ReadStreamingAssetsFile("hsdk_google_.json")) {
        Log::Warning("HSDK - You are using test json configuration file  !!");
        return *text;
    }
    Log::Error("HSDKMgr::ReadHsdkConfigFromFile failed reading json file Assets/StreamingAssets/hsdk.json !!");
    return "{}";
}

std::string HsdkUtils::bundleVersion() { return Shared<Application>().version; }

std::string HsdkUtils::BundleIdentifier() { return Shared<Application>().identifier; }

Java& HsdkUtils::PlayerJavaClass() { return Shared<Java>(); }

void HsdkUtils::NativeLog(const std::string& line) {
    std::string seconds = fmt::format("{:.1f}", Time::UnscaledNow());
    // Puts commas between groups of three digits, working leftwards from the point so that earlier
    // positions stay valid. For "1234567.8" the point is at 7, and inserts at 4 and 1 give
    // "1,234,567.8". For "123.4" the start is 0, so nothing is inserted.
    for (int at = int(seconds.find('.')) - 3; at > 0; at -= 3) seconds.insert(at, ",");
    Log::Info("{}:{}", seconds, line);
}

bool HsdkVersionsMgr::IsPackageExist(const std::string& pkgName) {
    // Accepts a name with or without the suffix: "HSDKBanners.vantapackage" and "HSDKBanners" both
    // lead to HSDKBanners.vantapackage.version.txt. The search starts at 1, so the name is never
    // cut down to nothing by a leading suffix.
    const std::string name = pkgName.substr(0, pkgName.find(".vantapackage", 1));
    return HsdkUtils::ReadStreamingAssetsFile("hsdk/versions/" + name + ".vantapackage.version.txt").has_value();
}

}  // namespace lark
