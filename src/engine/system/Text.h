// Small operations on texts. Case and white space are those of ASCII.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

// Empty parts are kept, so there is always one more part than separators.
std::vector<std::string> SplitAt(std::string_view text, char separator);
std::string Trimmed(std::string_view text);
std::string LowerCase(std::string_view text);
// None unless the whole text is a decimal number that fits.
std::optional<int> ParseInt(std::string_view text);

}  // namespace lark
