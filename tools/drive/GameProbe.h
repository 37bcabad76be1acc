// What the driver may see of the game's logic. It only looks; it acts through touches and keys alone.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace lark::GameProbe {

// The name of the current GameSceneId; empty when there is no scene.
std::string SceneName();
// The current scene plays and the switch is over.
bool SceneIsPlaying();
// The name of the GameButtonId that the object carries; empty for none.
std::string ButtonName(const SceneObject& object);

}  // namespace lark::GameProbe
