/*
 * Looks up JSON fields under two possible keys and supplies the key texts for the current store
 * and language. The typed readers go through PhaseValueFromJSONObject and then test the kind,
 * giving an empty string, 0 or null when it does not fit.
 */
#include "ZimoCommon/EmbeddedAdvertising/ZimoAdHelper.h"

#include <nlohmann/json.hpp>

#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark::ZimoAdHelper {

const Json* PhaseValueFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey) {
    for (const std::string* key : {&pPriorityKey, &pKey}) {
        // The const operator[] must not be given a missing key, so contains comes first; it is
        // also false for a value that is no object.
        if (!key->empty() && pJo.contains(*key)) return &pJo[*key];
    }
    return nullptr;
}

std::string PhaseStringFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey) {
    const Json* value = PhaseValueFromJSONObject(pJo, pKey, pPriorityKey);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

double PhaseNumberFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey) {
    const Json* value = PhaseValueFromJSONObject(pJo, pKey, pPriorityKey);
    return value && value->is_number() ? value->get<double>() : 0;
}

const Json* PhaseObjectFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey) {
    const Json* value = PhaseValueFromJSONObject(pJo, pKey, pPriorityKey);
    return value && value->is_object() ? value : nullptr;
}

const Json* PhaseArrayFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey) {
    const Json* value = PhaseValueFromJSONObject(pJo, pKey, pPriorityKey);
    return value && value->is_array() ? value : nullptr;
}

std::string DataKey_Platform() {
    constexpr const char* kKeys[] = {"", "ios", "amazon", "googleplay", ""};
    // The enum's value is the position, so the order here must match the enum's, and a new
    // platform needs an entry.
    return kKeys[int(ZimoPlatformSpecialSettings::Platform())];
}

std::string DataKey_Language() {
    constexpr const char* kKeys[] = {"en", "zh-Hans", "ja", "ko", "zh-Hant"};
    return kKeys[int(ZimoPlatformSpecialSettings::Language())];
}

}  // namespace lark::ZimoAdHelper
