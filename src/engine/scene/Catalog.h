// The templates and levels that the application ships, by name. Shared; filled before the first frame.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ObjectTemplate.h"

namespace lark {

class Catalog {
public:
    struct Level {
        std::string name;
        // Each makes some of its objects with CreateObject, one step a frame, so that no frame takes all the work.
        std::vector<std::function<void()>> steps;
    };

    void AddTemplate(const std::string& name, ObjectTemplate::Builder builder);
    TemplateRef FindTemplate(const std::string& name) const;

    // Levels are numbered from 0 in the order of adding.
    void AddLevel(std::string name, std::function<void()> build);
    void AddLevel(std::string name, std::vector<std::function<void()>> steps);
    const std::vector<Level>& Levels() const { return mLevels; }

private:
    std::map<std::string, ObjectTemplate::Builder> mTemplates;
    std::vector<Level> mLevels;
};

}  // namespace lark
