// Touching the heroine herself: a tap opens a garment's category, a drag turns or lifts her, a pinch zooms.
#include "dress/scene/GameDressSceneManager.h"
#include "core/GameMainController.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "dress/scene/GameCharacterAutoYaw.h"
#include "dress/widgets/GameDressColorController.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

// A drag of 100 pixels to the right turns her by -50 degrees about the up axis.
constexpr float kTurnDegreesPerPixel = -.5f;
// A pinch delta of 50 pixels gives the factor 1.4, and one of -50 gives .6.
constexpr float kZoomPerPixel = .008f;

}  // namespace

void GameDressSceneManager::InitSceneGestureTypes() {
    GameSceneManagerBase::InitSceneGestureTypes();
    mValidGestureTypes |= ZimoGestureType::Tap | ZimoGestureType::Drag | ZimoGestureType::Pinch;
}

// Refuses while clothes, icons or a skin are being prepared, so that a tap cannot start a second
// change on top of the first.
bool GameDressSceneManager::AllowSceneTouch() {
    return mPlayStatus == PlayStatus::DressPlay && !mDressColorController->IsSlideringBlock() &&
           GameSceneManagerBase::AllowSceneTouch();
}

// A tap that hits nothing still counts as handled. A tap on the backdrop focuses on the default
// target, and one on a garment opens its category, unless the slider already holds that garment.
bool GameDressSceneManager::ProcessSceneTapAfterBase(const TapGesture& gesture) {
    if (GameSceneManagerBase::ProcessSceneTapAfterBase(gesture)) return true;
    const Handle<SceneObject> tapped = PickTappedObject(gesture.position);
    if (!tapped) return true;

    Log::Info("Tapped Object : {}", tapped->Name());
    if (tapped == mBackgroundRootTrans) {
        Start(FocusSceneContent({}, SceneContentFocus::kAutoDuration));
    } else if (const StyleItem* item = mDressController->GetDressStyleCategoryItemData(tapped); !item) {
        Log::Warning("Get Tap Object CategoryItemData failed.");
    } else if (item != mDressColorController->ItemData()) {
        // UpdateDressPanel hides the slider too, but the next call gets that far only if it finds
        // a category for the item.
        DisableDressColorSlider();
        SelectDressIconCategoryItemIcon(*item);
        mDressController->ShowTappedDressEffect(item);
    }
    return true;
}

// The garments that can be recoloured get colliders in their present pose, for this one ray.
Handle<SceneObject> GameDressSceneManager::PickTappedObject(Vec2 screenPosition) {
    // Lists only the colliders made here, which are destroyed after the pick. One that a garment
    // already had stays, with its mesh renewed.
    std::vector<Handle<MeshCollider>> added;
    for (const auto& [name, item] : mDressController->CurrStyleItemDatas()) {
        const auto renderer = mDressController->RendererOfItem(name);
        if (!renderer || !mData->GetDressSupportChangeColor(item->Category())) continue;
        Handle<MeshCollider> collider = renderer->Object().Get<MeshCollider>();
        if (!collider) collider = added.emplace_back(renderer->Object().Add<MeshCollider>());
        collider->SetMesh(renderer->Bake());
    }

    // The capsule encloses her and would catch the ray before any garment did. It gets back the
    // state it had, which may have been disabled.
    const auto capsule = mCharacterRootTrans->Get<CapsuleCollider>();
    const bool capsuleWasEnabled = capsule && capsule->Enabled();
    if (capsule) capsule->SetEnabled(false);
    Handle<SceneObject> picked = ZimoGlobalDefs::PickObject(*mMainCamera, screenPosition, mMainCamera->cullingMask);
    if (capsule) capsule->SetEnabled(capsuleWasEnabled);

    for (const auto& collider : added) collider->Destroy();
    return picked;
}

// Searches every step, so a tap can lead to another one. In that case the category buttons are
// rebuilt; within the same step only the icons change and the selection moves.
void GameDressSceneManager::SelectDressIconCategoryItemIcon(const StyleItem& item) {
    for (int step = 0; step < DressCategorySteps::Count(); ++step) {
        for (ZimoUIDressCategoryData* category : mSteps.UICategoriesOf(step)) {
            // The item must be in the list itself, compared by address, besides the category
            // having its name.
            if (category->Name() != item.Category() || std::ranges::count(category->Items(), &item) == 0) continue;
            // Compared before JumpTo changes the index.
            const bool isOtherStep = step != mSteps.Index();
            mSteps.JumpTo(step);
            mCurrUICategoryData = category;
            UpdateDressPanel(isOtherStep);
            // Counts only without a reload, since a rebuilt bar is given the current category
            // anyway.
            mUICategoryPanelShouldRefresh = true;
            mPlayStatus = PlayStatus::DressIconPrepare;
            return;
        }
    }
    Log::Info("Can't find Category - {}", item.Name());
}

// The focus is stopped first, or its next step would pull the content away from the finger. The
// grabbed point takes the root's x, so the offset has no sideways part. With the root at y 2 and
// the finger at y 3.5, the offset is 1.5 upwards.
void GameDressSceneManager::GrabContent(Vec2 screenPosition) {
    mFocus.Stop();
    const Vec3 root = mContentRootTrans->Position();
    mHitPointPos = ZimoGlobalDefs::GetWorldPos(*mMainCamera, screenPosition, root.z);
    mHitPointPos.x = root.x;
    mHitPointOffset = mHitPointPos - root;
}

bool GameDressSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
    if (GameSceneManagerBase::ProcessSceneDragAfterBase(gesture)) return true;
    if (gesture.phase == GesturePhase::Started) {
        // Decided once at the start and kept until the next drag, so a turn never slips into a
        // lift. Equal movement on both axes counts as a lift.
        mIsDragRotating = std::abs(gesture.deltaMove.x) > std::abs(gesture.deltaMove.y);
        GrabContent(gesture.position);
    } else if (gesture.phase == GesturePhase::Ended) {
        mGameMainController->GesturePromptGestureUsed(SceneId(), ZimoGestureType::Drag);
    } else if (mIsDragRotating) {
        mCharacterTrans->Rotate(kUp * (gesture.deltaMove.x * kTurnDegreesPerPixel));
    } else {
        // Keeps the root at its distance from the finger: with an offset of 1.5, a finger at y 4
        // puts the root at 2.5.
        const Vec3 root = ZimoGlobalDefs::GetWorldPos(*mMainCamera, gesture.position, mHitPointPos.z) - mHitPointOffset;
        mContentRootTrans->SetPosition({mContentRootTrans->Position().x, root.y, root.z});
        FitToBackgroundEdges();
    }
    return true;
}

bool GameDressSceneManager::ProcessScenePinchAfterBase(const PinchGesture& gesture) {
    if (GameSceneManagerBase::ProcessScenePinchAfterBase(gesture)) return true;
    if (gesture.phase == GesturePhase::Started) {
        GrabContent(gesture.position);
    } else if (gesture.phase == GesturePhase::Ended) {
        mGameMainController->GesturePromptGestureUsed(SceneId(), ZimoGestureType::Pinch);
    } else {
        ZoomContent(gesture.delta * kZoomPerPixel + 1);
    }
    return true;
}

// About the point where it was grabbed.
void GameDressSceneManager::ZoomContent(float factor) {
    SceneObject& root = *mContentRootTrans;
    const float before = root.LocalScale().x;
    // The content never gets smaller than its own size: 1.2 times a factor of .6 would be .72, and
    // becomes 1.
    const float scale = std::clamp(before * factor, 1.f, GameMainController::SceneContentScaleMaxRatio());
    // Uses the ratio left after clamping, not the factor, so the grabbed point stays in place at
    // the limits too. Going from scale 1 to 1.5, an offset of 2 becomes 3 and the root sinks by 1.
    mHitPointOffset *= scale / before;
    root.SetLocalScale(Vec3(scale));
    // Back at its own size the content also returns to its resting height and depth, whatever
    // lifts came before. The exact comparison holds because clamp returns the bound itself.
    if (scale == 1) {
        root.SetLocalPosition({root.LocalPosition().x, mContentRootOriginPos.y, mContentRootOriginPos.z});
    } else {
        const Vec3 position = mHitPointPos - mHitPointOffset;
        root.SetPosition({root.Position().x, position.y, position.z});
        FitToBackgroundEdges();
    }
}

// The edges are fitted after each step, not just at the end, so the backdrop covers the screen all
// the way. A new focus ends the one before it.
Routine GameDressSceneManager::FocusSceneContent(FocusTarget target, float duration) {
    return mFocus.Run(mContentRootTrans, mCharacterTrans, target, duration, [this] { FitToBackgroundEdges(); });
}

// The first category of the current UI category decides where to look. Without one, or without
// data about it, the view stays as it is.
void GameDressSceneManager::AutoFocusSceneContent() {
    if (!mCurrUICategoryData || mCurrUICategoryData->Categories().empty()) return;
    if (const auto* category = mDressAssetManager->GetDressCategoryInfo(mCurrUICategoryData->Categories().front()))
        Start(FocusSceneContent(FocusTarget::Of(*category), SceneContentFocus::kAutoDuration));
}

// The tilt shrinks as she grows: 10 degrees at scale 1, 5 at scale 2. InitContent must have set
// the component before.
void GameDressSceneManager::MakeCharacterFaceToCamera() {
    mCharacterAutoYaw->FaceCamera(10 / mCharacterRootTrans->WorldScale().x);
}

}  // namespace lark
