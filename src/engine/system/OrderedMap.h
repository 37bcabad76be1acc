// A map that is walked in the order of adding. Erasing keeps that order; values are changed through [] or at().
#pragma once

#include <tsl/ordered_map.h>

#include <vector>

namespace lark {

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

}  // namespace lark
