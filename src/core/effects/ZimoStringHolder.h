// A list of texts as an asset.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace lark {

class ZimoStringHolder : public Asset {
public:
    using Asset::Asset;

    std::vector<std::string> content;
};

}  // namespace lark
