/*
 * Answers where the game stands by asking the main controller afresh on each call, so no handle to
 * a scene is kept across a switch.
 */
#include "drive/GameProbe.h"

#include "core/GameMainController.h"
#include "core/scene/GameSceneManagerBase.h"

namespace lark::GameProbe {
namespace {

Handle<GameSceneManagerBase> CurrentScene() {
    const auto controller = GameMainController::SharedController();
    return controller ? controller->CurrSceneManager() : nullptr;
}

}  // namespace

std::string SceneName() { return std::string(CurrentScene() ? NameOf(CurrentScene()->SceneId()) : ""); }

bool SceneIsPlaying() {
    // A scene is found only through the controller, so once the first test passes the controller
    // needs no check of its own.
    return CurrentScene() && CurrentScene()->IsPlaying() &&
           GameMainController::SharedController()->SceneSwitchTransitionFinished();
}

std::string ButtonName(const SceneObject& object) {
    const auto button = object.Get<IGameUIButtonIdentifier>();
    return std::string(button ? NameOf(button->ButtonId()) : "");
}

}  // namespace lark::GameProbe
