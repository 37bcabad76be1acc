// The spa's treatments and tools, as its configuration lists them. The spa makes a new one for each visit.
#pragma once

#include "beauty/spa/props/SpaCategoryPropModel.h"

namespace lark {

class SpaPropManager {
public:
    static constexpr const char* ConfigFilePath = "SpaPropConfigs";

    SpaPropManager() { LoadSpaRootPropInfoDataFromXmlFile(ConfigFilePath); }

    // Appends. A file that is missing or malformed is logged, and adds nothing.
    void LoadSpaRootPropInfoDataFromXmlFile(const std::string& path);

    std::list<SpaCategoryPropModel>& SpaCategoryPropModels() { return mCategories; }
    // The first of that name.
    SpaCategoryPropModel* Category(std::string_view name);
    int CategoryItemNum(std::string_view name);

private:
    std::list<SpaCategoryPropModel> mCategories;
};

}  // namespace lark
