/*
 * Tries a fixed set of layouts on a text until one fits it whole, and formats times back as local
 * time.
 */
#include "engine/system/DateTime.h"

namespace lark {

std::optional<std::time_t> ParseDateTime(const std::string& text) {
    for (const std::string date : {"%Y-%m-%d", "%m/%d/%Y", "%Y/%m/%d"}) {
        for (const std::string time : {"", " %H:%M", " %T", "T%T", " %I:%M:%S %p", " %T %z", "T%T%z"}) {
            // Started afresh for each layout, since a failed try leaves fields behind; -1 lets
            // mktime decide on summer time.
            std::tm parts{.tm_isdst = -1};
            const char* end = strptime(text.c_str(), (date + time).c_str(), &parts);
            if (!end || *end) continue;
            // Read first, because timegm resets the offset.
            const long zoneSeconds = parts.tm_gmtoff;
            return time.ends_with("%z") ? timegm(&parts) - zoneSeconds : std::mktime(&parts);
        }
    }
    return std::nullopt;
}

std::string FormatDateTime(std::time_t time, const char* format) {
    std::tm parts{};
    char text[64];
    return {text, std::strftime(text, sizeof text, format, localtime_r(&time, &parts))};
}

}  // namespace lark
