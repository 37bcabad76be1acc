// Dates and times as texts, in local time unless they name a zone.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace lark {

// "2026-03-01", "2026/03/01" or "03/01/2026", optionally followed by a time of day and a zone.
std::optional<std::time_t> ParseDateTime(const std::string& text);
std::string FormatDateTime(std::time_t time, const char* format = "%Y-%m-%d %H:%M:%S");

}  // namespace lark
