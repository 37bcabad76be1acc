// How the readers of files give up. Their entry points catch it, log it and answer with nothing.
#pragma once

#include <stdexcept>
#include <string>

namespace lark {

struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Demand(bool holds, const char* complaint) {
    if (!holds) throw BadData(complaint);
}

}  // namespace lark
