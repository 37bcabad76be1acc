// The publisher package's two settings records, which are JSON resources.
#pragma once

#include <optional>
#include <string>

namespace lark {

struct HsdkSerializedData {
    std::string vantaVersion, productName, bundleIdentifier, bundleVersion, androidBundleVersionCode, hsdkVersion,
        buildTime, vantaScriptingBackend;

    // None without the resource.
    static std::optional<HsdkSerializedData> Load();
    std::string ToString() const;
    std::string hsdkCoreVersion() const;
};

struct HsdkInternalSettingsData {
    bool socialGamePackage = false;

    // An empty record without the resource.
    static HsdkInternalSettingsData Load();
    std::string ToString() const;
};

}  // namespace lark
