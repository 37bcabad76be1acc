// One treatment: its paint layer, what is on her face before it, and its tools. SpaPropManager owns it.
#pragma once

#include <list>

#include "beauty/spa/props/SpaItemPropModel.h"

namespace lark {

struct SpaCategoryPropModel {
    SpaCategoryPropModel() = default;
    // Its items point back at it.
    SpaCategoryPropModel(const SpaCategoryPropModel&) = delete;

    std::string category;
    int layer = 0, texLayer = 0;
    std::string startMaskPath, endMaskPath;
    std::list<SpaItemPropModel> Items;
};

}  // namespace lark
