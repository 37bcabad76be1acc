// The two slices that go on her eyes before the mask is rinsed off.
#include "beauty/spa/GameSpaSceneManager.h"

#include "beauty/spa/widgets/GameUIDragButton.h"
#include "core/GameGlobalDefs.h"
#include "engine/tween/Tween.h"

namespace lark {
namespace {

// The plate, by how many slices have left it.
constexpr const char* mCukes[] = {"quarn_spa_ui_tuopan_panzi_twohuanggua", "quarn_spa_ui_tuopan_panzi_onehuanggua",
                                  "quarn_spa_ui_tuopan_panzi"};
// Among the tray's items.
const Vec3 kLeftEye{-65, 40, 0}, kRightEye{168, 40, 0};
// A local x far to the left. CleanUsedCukeObject keeps a slice's y and z and changes x alone, so
// the slices leave sideways.
constexpr float kFarAway = -1000;
// Shared by the slide onto an eye, the wait before the plate shows again and the slide off the
// face, so the waits match the tweens they cover.
constexpr float kGlideSeconds = .3f;
constexpr int kCukeDepth = -51;

}  // namespace

bool GameSpaSceneManager::IsCukePlate(const SpaItemPropModel& item) {
    return StepOf(item) == SpaStep::Mask && item.operateMode == OperateMode::none;
}

// With both eyes covered a drop does nothing. Otherwise the plate's icon is hidden until
// MoveCukeToPosition shows it again. The slice becomes a child of the tray's parent, so
// ClearItemObjFun destroys it along with the tools.
void GameSpaSceneManager::DropCuke(GameUIDragButton& plate) {
    if (HasBothCukes()) return;
    plate.IconSprite()->SetEnabled(false);
    SceneObject& cuke = cukePrefab->Instantiate(PanelSpaItemParent).SetPosition(plate.Object().Position());
    cuke.GetInChildren<SpriteWidget>()->depth = kCukeDepth;
    Start(MoveCukeToPosition(cuke, plate));
}

Routine GameSpaSceneManager::MoveCukeToPosition(Handle<SceneObject> cuke, Handle<GameUIDragButton> plate) {
    const Vec3 dropped = cuke->LocalPosition();
    // The first slice takes the nearer eye and the second takes the one that is left, wherever it
    // is dropped. A first slice dropped at {40, 40, 0} is 105 from the left eye and 128 from the
    // right, so it goes left.
    const bool left = HasCuke() ? mRightCuke : glm::distance(dropped, kLeftEye) <= glm::distance(dropped, kRightEye);
    (left ? mLeftCuke : mRightCuke) = true;
    mCukeObjs.push_back(cuke);
    Tween::MoveTo(*cuke, left ? kLeftEye : kRightEye, {.seconds = kGlideSeconds, .local = true});
    // The flags count as 0 or 1, so their sum is the number of slices gone: after the first it is
    // 1, the picture with one slice. The flag must be set before this.
    plate->iconNormalSpriteName = mCukes[mLeftCuke + mRightCuke];

    // As long as the plate takes to get back.
    co_await EndOfFrame();
    co_await Seconds(kGlideSeconds);
    // A change of step may have destroyed the plate during the wait, which is why the handle is
    // tested again.
    if (!plate) co_return;
    GameGlobalDefs::PlayAudioSource(plate->Object());
    plate->IconSprite()->SetEnabled(true);
}

// Started by BeginRinse when slices are on. It records that both were used before it clears the
// flags, because CheckScourIsOver counts no rinsed mask marks until mCukeFinished is set. A flag
// already set stays set, even if fewer slices are on this time.
Routine GameSpaSceneManager::CleanUsedCukeObject() {
    mCukeFinished |= HasBothCukes();
    mLeftCuke = mRightCuke = false;
    // The list is taken over by this routine, so slices laid during the slide go into the emptied
    // member and are not destroyed below.
    const std::vector cukes = std::exchange(mCukeObjs, {});
    for (const auto& cuke : cukes) {
        const Vec3 position = cuke->LocalPosition();
        Tween::MoveTo(*cuke, {kFarAway, position.y, position.z}, {.seconds = kGlideSeconds, .local = true});
    }
    co_await Seconds(kGlideSeconds);
    for (const auto& cuke : cukes) {
        // The tray may have been cleared during the slide, and then the slice is already gone.
        if (cuke) cuke->Destroy();
    }
}

}  // namespace lark
