/*
 * Stores builders by name and levels in a list whose positions serve as level numbers.
 */
#include "engine/scene/Catalog.h"

namespace lark {

void Catalog::AddTemplate(const std::string& name, ObjectTemplate::Builder builder) {
    // Adding a name again replaces its builder.
    mTemplates[name] = std::move(builder);
}

TemplateRef Catalog::FindTemplate(const std::string& name) const {
    const auto found = mTemplates.find(name);
    // Makes a new template at each call; an unknown name gives null.
    return found == mTemplates.end() ? nullptr : MakeTemplate(name, found->second);
}

void Catalog::AddLevel(std::string name, std::function<void()> build) {
    AddLevel(std::move(name), std::vector{std::move(build)});
}

void Catalog::AddLevel(std::string name, std::vector<std::function<void()>> steps) {
    mLevels.push_back({std::move(name), std::move(steps)});
}

}  // namespace lark
