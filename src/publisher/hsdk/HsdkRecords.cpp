/*
 * Parses two JSON text resources into plain records on each Load and formats them for printing.
 */
#include "publisher/hsdk/HsdkRecords.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "publisher/support/QZPJson.h"

namespace lark {

std::optional<HsdkSerializedData> HsdkSerializedData::Load() {
    const auto resource = TryLoad<TextAsset>("HsdkSerializedData");
    if (!resource) return std::nullopt;
    const JsonMessage json(resource->text);
    // The fields are filled by position and are all strings, so a changed order here or in the
    // struct would still compile and put values in the wrong fields.
    return HsdkSerializedData{json.Text("vantaVersion"),
                              json.Text("productName"),
                              json.Text("bundleIdentifier"),
                              json.Text("bundleVersion"),
                              json.Text("androidBundleVersionCode"),
                              json.Text("hsdkVersion"),
                              json.Text("buildTime"),
                              json.Text("vantaScriptingBackend")};
}

std::string HsdkSerializedData::ToString() const {
    return fmt::format("{} {} {} {} {} {} {} {}", vantaVersion, productName, bundleIdentifier, bundleVersion,
                       androidBundleVersionCode, buildTime, vantaScriptingBackend, hsdkVersion);
}

// Cuts out what stands between the label and the next comma: "HSDKCore:4.2,Other:1.0" gives "4.2".
// Without a comma the rest of the text is taken, and without the label the result is empty.
std::string HsdkSerializedData::hsdkCoreVersion() const {
    constexpr std::string_view kLabel = "HSDKCore:";
    const size_t label = hsdkVersion.find(kLabel);
    const std::string rest = label == hsdkVersion.npos ? "" : hsdkVersion.substr(label + kLabel.size());
    return rest.substr(0, rest.find(','));
}

HsdkInternalSettingsData HsdkInternalSettingsData::Load() {
    const auto resource = TryLoad<TextAsset>("HsdkInternalSettingsData");
    // The resource is tested first, so a missing one gives false without any parsing.
    return {resource && JsonMessage(resource->text).Bool("socialGamePackage")};
}

std::string HsdkInternalSettingsData::ToString() const {
    return fmt::format("socialGamePackage:{}", socialGamePackage);
}

}  // namespace lark
