/*
 * Looks templates up in the Catalog and builds copies of them in the current world.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/scene/Catalog.h"
#include "engine/scene/World.h"

namespace lark {

TemplateRef ObjectTemplate::LoadResource(const std::string& name) { return Shared<Catalog>().FindTemplate(name); }

SceneObject& ObjectTemplate::Instantiate(const Handle<SceneObject>& parent) const {
    SceneObject& root = parent ? parent->AddChild(Name()) : CreateObject(Name());
    // The root is already in place, so under a parent the builder finds that parent's layer set.
    World::Current().Build([&] { mBuilder(root); });
    return root;
}

}  // namespace lark
