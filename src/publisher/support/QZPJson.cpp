/*
 * Reads and writes JSON through nlohmann::json and reports unreadable text as MalformedJson.
 * JsonMessage builds on the reader but swallows that error: text that is malformed or not an
 * object becomes null, on which the lookups find nothing.
 */
#include "publisher/support/QZPJson.h"

#include <nlohmann/json.hpp>

namespace lark {
namespace {

constexpr int kMaxDepth = 64;

QZPValue ObjectOrNull(std::string_view text) try {
    QZPValue value = QZPJson::Deserialize(text);
    return value.is_object() ? value : QZPValue();
} catch (const MalformedJson&) {
    return {};
}

}  // namespace

QZPValue QZPJson::Deserialize(std::string_view text) try {
    return QZPValue::parse(text, [](int depth, QZPValue::parse_event_t, QZPValue&) {
        // The parser itself sets no limit, while writing a value recurses into it, so the bound
        // protects the stack. This exception is not a QZPValue::exception and passes the handler
        // below unchanged.
        if (depth > kMaxDepth) throw MalformedJson("the JSON is nested too deeply");
        return true;
    });
} catch (const QZPValue::exception& error) {
    throw MalformedJson(error.what());
}

std::string QZPJson::Serialize(const QZPValue& value) {
    // Stays on one line; invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', true, QZPValue::error_handler_t::replace);
}

std::string QZPJson::SerializeMap(const QZPValue& map) { return map.is_null() ? "{}" : Serialize(map); }

std::string QZPJson::Quote(const std::string& text) {
    return QZPValue(text).dump(-1, ' ', false, QZPValue::error_handler_t::replace);
}

JsonMessage::JsonMessage(std::string_view text) : mMap(std::make_shared<QZPValue>(ObjectOrNull(text))) {}

JsonMessage::operator bool() const { return mMap->is_object(); }

bool JsonMessage::Has(const char* key) const { return mMap->contains(key); }

const QZPValue& JsonMessage::Member(const char* key) const {
    // Static, so that the returned reference stays valid. Being null, it fails the type checks of
    // the readers below.
    static const QZPValue kAbsent;
    return Has(key) ? mMap->at(key) : kAbsent;
}

std::optional<std::string> JsonMessage::FindText(const char* key) const {
    if (!Member(key).is_string()) return std::nullopt;
    return Member(key).get<std::string>();
}

bool JsonMessage::Bool(const char* key, bool fallback) const {
    return Member(key).is_boolean() ? Member(key).get<bool>() : fallback;
}

int64_t JsonMessage::Integer(const char* key) const {
    // A number written as 3.0 is not an integer and gives 0 here, while Number reads both 3 and
    // 3.0.
    return Member(key).is_number_integer() ? Member(key).get<int64_t>() : 0;
}

double JsonMessage::Number(const char* key) const { return Member(key).is_number() ? Member(key).get<double>() : 0; }

}  // namespace lark
