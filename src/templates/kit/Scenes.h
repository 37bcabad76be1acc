// The frame of an activity's templates.
#pragma once

#include "core/scene/GameSceneManagerBase.h"
#include "engine/scene/Catalog.h"

namespace lark {

// Gives the manager its UI, built in a panel round the middle of the screen, and the templates of its backdrops.
void EquipSceneManager(GameSceneManagerBase& manager, ObjectTemplate::Builder buildUi);

// Registers a scene manager under its name in the scene table; `setUp` fills in its own fields.
template <class Manager>
void AddSceneManager(Catalog& catalog, const std::string& name, ObjectTemplate::Builder buildUi,
                     std::function<void(Manager&)> setUp = {}) {
    catalog.AddTemplate(name, [=](SceneObject& root) {
        Manager& manager = root.Add<Manager>();
        EquipSceneManager(manager, buildUi);
        if (setUp) setUp(manager);
    });
}

// The main camera, which sees her whole where she stands at the origin.
Camera& AddStageCamera(SceneObject& stage);

// Builds the heroine's skeleton and clips on the object. The dress controller gives her a body.
void MakeDoll(SceneObject& object);

}  // namespace lark
