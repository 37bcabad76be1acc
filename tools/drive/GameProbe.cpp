#include "drive/GameProbe.h"

namespace lark::GameProbe {

std::string SceneName() { return {}; }
bool SceneIsPlaying() { return false; }
std::string ButtonName(const SceneObject& object) { return {}; }

}  // namespace lark::GameProbe
