// Reads the fields of a JSON object, so that one that is missing or of another kind gives a neutral value.
// A priority key that is present wins, whatever it holds; an empty key is skipped. The pointers lie within `pJo`.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace lark::ZimoAdHelper {

using Json = nlohmann::json;

const Json* PhaseValueFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey = {});
std::string PhaseStringFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey = {});
double PhaseNumberFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey = {});
const Json* PhaseObjectFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey = {});
const Json* PhaseArrayFromJSONObject(const Json& pJo, const std::string& pKey, const std::string& pPriorityKey = {});

// The keys under which the house ads' index holds what is meant for this store and this language.
std::string DataKey_Platform();
std::string DataKey_Language();
inline std::string DataKey_Language_Default() { return "en"; }

}  // namespace lark::ZimoAdHelper
