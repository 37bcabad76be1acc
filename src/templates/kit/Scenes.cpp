/*
 * Supplies what scenes have in common: the templates a scene manager builds from, the camera on
 * the stage, and the heroine's model.
 */
#include "templates/kit/Scenes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Model.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Build.h"

namespace lark {

void EquipSceneManager(GameSceneManagerBase& manager, ObjectTemplate::Builder buildUi) {
    // The builder is captured by copy, since the template can be built after this call has
    // returned.
    manager.uiRootObjectPrefab = MakeTemplate("UI Root (2D)", [=](SceneObject& ui) {
        ui.Add<Panel>();
        buildUi(ui);
    });
    const TemplateRef backdrop = MakeTemplate("Backdrop", [](SceneObject& root) { root.Add<TextureWidget>(); });
    manager.sceneBackgroundObjectPrefab = backdrop;
    manager.sceneLeftMirrorBackgroundPrefab = manager.sceneRightMirrorBackgroundPrefab = backdrop;
}

Camera& AddStageCamera(SceneObject& stage) {
    SceneObject& eye = stage.AddChild("Main Camera").SetTag(Camera::kMainTag);
    // The half turn makes the camera look back from +z towards the origin. Its mask takes in the
    // default layer alone, so UI layers are left to their own cameras.
    Camera& camera = eye.SetLocalPosition({0, .28f, 2.212f}).SetLocalEuler({0, 180, 0}).Add<Camera>();
    camera.fieldOfView = 20;
    camera.cullingMask = MaskOf(kDefaultLayer);
    return camera;
}

void MakeDoll(SceneObject& object) {
    // Without the model the object still gets its Animator, and one that is already there is
    // reused.
    if (const auto model = Load<Model>("heroine")) model->Build(object);
    object.GetOrAdd<Animator>().blendInSeconds = .2f;
}

}  // namespace lark
