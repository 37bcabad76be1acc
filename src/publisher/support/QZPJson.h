// The publisher layer's JSON: its values, their reader and writer, and a forgiving view of a message.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lark {

// Any value; maps keep their order. Where a map is expected, null stands for none.
using QZPValue = nlohmann::ordered_json;

struct MalformedJson : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct QZPJson {
    // Throws MalformedJson, also for nesting without bound.
    static QZPValue Deserialize(std::string_view text);
    // In printable ASCII.
    static std::string Serialize(const QZPValue& value);
    // The same, with "{}" for none.
    static std::string SerializeMap(const QZPValue& map);
    // A JSON string in which only what must be is escaped.
    static std::string Quote(const std::string& text);
};

// A text that should be a JSON object. If it is not, it has no members; a member of another kind reads as neutral.
class JsonMessage {
public:
    explicit JsonMessage(std::string_view text);

    explicit operator bool() const;
    // Null unless it is an object.
    const QZPValue& Map() const { return *mMap; }

    bool Has(const char* key) const;
    const QZPValue& Member(const char* key) const;
    std::optional<std::string> FindText(const char* key) const;
    std::string Text(const char* key) const { return FindText(key).value_or(""); }
    bool Bool(const char* key, bool fallback = false) const;
    int64_t Integer(const char* key) const;
    double Number(const char* key) const;

private:
    std::shared_ptr<const QZPValue> mMap;
};

}  // namespace lark
