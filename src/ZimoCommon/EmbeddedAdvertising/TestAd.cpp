/*
 * Runs the billboard's ads from a local index. The first frame starts the controller, and Update
 * casts a ray through a lone touch and opens the app's page if it strikes an object with a fade
 * display.
 */
#include "ZimoCommon/EmbeddedAdvertising/TestAd.h"

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdController.h"
#include "ZimoCommon/EmbeddedAdvertising/ZimoAdFadeDisplay.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/ui/Pointer.h"
#include "platform/Utils.h"

namespace lark {

void TestAd::OnFirstFrame() {
    ZimoAdController::InitAd(FileUrl(Utils::ProjectFile("Assets/ZimoCommon/EmbeddedAdvertising/Test/index.json")));
}

void TestAd::Update() {
    const std::vector<Touch>& touches = Shared<Input>().Touches();
    // Off Android only the frame in which a touch begins counts; on Android a touch in any phase
    // passes.
    if (touches.size() != 1 || (!Shared<Application>().IsAndroid() && touches[0].phase != TouchPhase::Began)) return;
    // A finger that stays must not reach through the dialog that it has opened.
    const auto camera = Camera::Main();
    if (!camera || Shared<Pointer>().HitTest(touches[0].position)) return;
    const auto hit = Raycast(camera->ScreenPointToRay(touches[0].position));
    if (hit && hit->object->Get<ZimoAdFadeDisplay>()) ZimoAdController::TouchAd();
}

}  // namespace lark
