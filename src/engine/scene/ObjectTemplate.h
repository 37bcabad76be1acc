// A recipe for an object with its children and components. Load<ObjectTemplate>(name) finds those of the Catalog.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace lark {

class ObjectTemplate : public Asset {
public:
    using Builder = std::function<void(SceneObject& root)>;

    ObjectTemplate(std::string name, Builder builder) : Asset(std::move(name)), mBuilder(std::move(builder)) {}
    static std::shared_ptr<ObjectTemplate> LoadResource(const std::string& name);

    // The copy bears the template's name, and starts on its parent's layer unless the builder says otherwise. Its
    // components' creation steps run when it is complete and under its parent.
    SceneObject& Instantiate(const Handle<SceneObject>& parent = {}) const;

private:
    Builder mBuilder;
};

using TemplateRef = std::shared_ptr<ObjectTemplate>;

inline TemplateRef MakeTemplate(std::string name, ObjectTemplate::Builder builder) {
    return std::make_shared<ObjectTemplate>(std::move(name), std::move(builder));
}

}  // namespace lark
