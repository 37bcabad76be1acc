// The tool in the child's hand, and every touch on the scene.
#include "beauty/makeup/GameMakeUpSceneManager.h"
#include "core/GameData.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/tween/Tween.h"

namespace lark {
namespace {

// A new tool starts here and GlideToRest takes it to x -.06, a slide of .14.
const Vec3 kToolEntrance{-.2f, 0, 0};
constexpr float kFadedLashes = .3f;

void GlideToRest(SceneObject& tool) {
    Tween::MoveTo(tool, GameMakeUpSceneManager::kToolRest, {.seconds = .5f, .local = true});
}

void SetIdling(const Handle<SceneObject>& character, bool idles) {
    if (const auto player = character ? character->Get<ZimoRoleIdleAnimationPlayer>() : nullptr)
        player->SetEnabled(idles);
}

}  // namespace

void GameMakeUpSceneManager::BringInTool() {
    const auto prefab = Load<ObjectTemplate>(GameData::SharedData().GetDressMakeUpPropName(mCurrItemDataName));
    if (!prefab) return;
    resTarget = ZimoGlobalDefs::AddChild(mPropRootTrans, prefab).SetLocalPosition(kToolEntrance);
    // The tool's own root serves as the tip unless a part carries kTipTag, so PaintWithToolAt has
    // a point to aim through either way. With several such parts, the last one visited counts.
    resPoint = resTarget;
    resTarget->Visit([this](SceneObject& part) {
        if (part.Tag() == kTipTag) resPoint = part;
    });
    GlideToRest(*resTarget);
}

// For a product that has just been chosen: upright, in its colour, and with a hand that shows what to do.
void GameMakeUpSceneManager::PresentTool() {
    SwitchIdleAnimations(GameData::SharedData().CharacterSpaEyeAnimPlayerData());
    BringInTool();
    if (!resTarget) return;
    resTarget->Rotate({90, 0, 0});
    const std::string swatchName = "Prop/textures/" + ProductTextureName();
    Log::Warning("{}", swatchName);
    const auto renderer = resTarget->GetInChildren<Renderer>();
    if (const TextureRef swatch = Load<Texture>(swatchName); swatch && renderer)
        renderer->OwnMaterial()->SetMainTexture(swatch);

    // The name enters the set only if its category has a hand, and a second insertion fails: the
    // first eyeshadow chosen shows the hand, the next one stops here.
    if (!Category().tutorialHand || !mShownTutorials.insert(mCurrItemDataName).second) return;
    mTutorialHand = ZimoGlobalDefs::AddChild(mCharacterTrans, Load<ObjectTemplate>(Category().tutorialHand));
    SetIdling(mCharacterTrans, false);
}

// A second finger may do this in the middle of a stroke.
void GameMakeUpSceneManager::DestroyTool() {
    // The flag must drop before the tool goes, because PaintWithToolAt and EndDrag use resTarget
    // unchecked while it is set. mDragBeganOnTool stays set, so the rest of that drag neither
    // paints nor turns the head.
    if (mIsMakeuping) {
        mMakeupKit->PaintEnd();
        mIsMakeuping = false;
    }
    if (const auto tool = std::exchange(resTarget, {})) tool->Destroy();
}

void GameMakeUpSceneManager::RemoveTutorialHand() {
    if (!mTutorialHand) return;
    std::exchange(mTutorialHand, {})->Destroy();
    SetIdling(mCharacterTrans, true);
}

void GameMakeUpSceneManager::InitSceneGestureTypes() {
    using enum ZimoGestureType;
    CloseUpSceneManager::InitSceneGestureTypes();
    mValidGestureTypes |= Tap | Drag | Pinch | TwoFingerDrag;
}

void GameMakeUpSceneManager::InitSceneGestureMaps() {
    CloseUpSceneManager::InitSceneGestureMaps();
    mInferiorityGestureMaps[ZimoGestureType::Pinch] = {ZimoGestureType::TwoFingerDrag};
}

// Touches are refused while icons, clothes or skin are still being prepared.
bool GameMakeUpSceneManager::AllowSceneTouch() {
    return mPlayStatus == PlayStatus::DressPlay && CloseUpSceneManager::AllowSceneTouch();
}

// True implies that resTarget is set; ProcessScenePress and BeginDrag count on it.
bool GameMakeUpSceneManager::IsOnTool(Vec2 screenPosition) const {
    const auto collider = resTarget ? resTarget->Get<Collider>() : nullptr;
    return collider && collider->Raycast(mMainCamera->ScreenPointToRay(screenPosition));
}

// Needs a tool in hand. Its own world z is used, so that moving it to the result keeps its depth.
Vec3 GameMakeUpSceneManager::AtToolDepth(Vec2 screenPosition) const {
    return ZimoGlobalDefs::GetWorldPos(*mMainCamera, screenPosition, resTarget->Position().z);
}

bool GameMakeUpSceneManager::ProcessScenePress(const FingerEvent& finger) {
    if (!AllowSceneTouch()) return false;
    const auto sound = IsOnTool(finger.position) ? resTarget->Get<AudioSource>() : nullptr;
    if (sound && mMainController->MusicIsOn()) sound->Play();
    return true;
}

bool GameMakeUpSceneManager::ProcessSceneTapAfterBase(const TapGesture& gesture) {
    if (CloseUpSceneManager::ProcessSceneTapAfterBase(gesture)) return true;
    const Ray ray = mMainCamera->ScreenPointToRay(gesture.position);
    // A tap that misses both tool and face puts the product away. Without a mesh collider the face
    // counts as missed.
    if (resTarget && !IsOnTool(gesture.position) && !(mMeshCollider && mMeshCollider->Raycast(ray))) {
        if (mCurStyleItemData) mCurStyleItemData->MarkSelected(false);
        DestroyTool();
        RemoveTutorialHand();
        resetCharacterPos();
    }
    if (!mMakeUpMode) return true;
    const std::optional<RayHit> hit = Raycast(ray);
    if (!hit || hit->object != makeupTarget) return false;
    if (resTarget) {
        // A glide still running would go on pulling the tool to its rest.
        Tween::Stop(*resTarget);
        resTarget->SetPosition(AtToolDepth(gesture.position));
    }
    return true;
}

bool GameMakeUpSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
    if (CloseUpSceneManager::ProcessSceneDragAfterBase(gesture)) return true;
    if (gesture.phase == GesturePhase::Started) BeginDrag(gesture);
    // Comes before the painting below: EndDrag clears mIsMakeuping, so the last event paints
    // nothing, and mDragBeganOnTool keeps it from turning the head.
    if (gesture.phase == GesturePhase::Ended) EndDrag();
    if (!mDragBeganOnTool) {
        TurnHead(gesture);
    } else if (mIsMakeuping) {
        PaintWithToolAt(gesture.position);
    }
    return true;
}

void GameMakeUpSceneManager::BeginDrag(const DragGesture& gesture) {
    if (CategoryPaints()) SwitchIdleAnimations(GameData::SharedData().CharacterSpaEyeAnimPlayerData());
    RemoveTutorialHand();
    if (Category().tutorialHand) SetIdling(mCharacterTrans, true);
    if (Category().fadesLashes) SetEyelashAlpha(kFadedLashes);

    // By where the finger came down: a quick one has left the tool by the time that it counts as dragging.
    mIsMakeuping = mDragBeganOnTool = IsOnTool(gesture.startPosition);
    // From here on TurnHead moves her, so a focus movement still under way is stopped.
    if (!mIsMakeuping) return mFocus.Stop();
    Tween::Stop(*resTarget);
    // Keeps the tool from jumping to the finger: with the finger at x .10 and the tool at .07 the
    // offset is .03, and a finger at .15 puts the tool at .12.
    mResTargetOffest = AtToolDepth(gesture.startPosition) - resTarget->Position();
}

void GameMakeUpSceneManager::PaintWithToolAt(Vec2 screenPosition) {
    resTarget->SetPosition(AtToolDepth(screenPosition) - mResTargetOffest);
    // The ray runs from the camera through the tip, not the finger, so paint lands where the tip
    // is seen over the face.
    const Ray throughTip = mMainCamera->ScreenPointToRay(mMainCamera->WorldToScreenPoint(resPoint->Position()));
    const std::optional<RayHit> hit = mMeshCollider ? mMeshCollider->Raycast(throughTip) : std::nullopt;
    // Leaving the face ends the stroke, but mIsMakeuping stays set, so painting resumes when the
    // tip returns.
    hit ? mMakeupKit->Paint(hit->uv) : mMakeupKit->PaintEnd();
}

void GameMakeUpSceneManager::EndDrag() {
    if (CategoryPaints()) SwitchIdleAnimations(GameData::SharedData().CharacterMakeupPoseAnimPlayerData());
    SetEyelashAlpha(1);
    // False if the drag missed the tool or DestroyTool has already closed the stroke; resTarget
    // may then be empty.
    if (!std::exchange(mIsMakeuping, false)) return;
    mMakeupKit->PaintEnd();
    GlideToRest(*resTarget);
}

// Changes the alpha alone and keeps the colour; without lashes it does nothing.
void GameMakeUpSceneManager::SetEyelashAlpha(float alpha) const {
    const auto lashes = FindCurDressedStyleMeshRenderer("eyelash");
    if (const MaterialRef material = lashes ? lashes->OwnMaterial() : nullptr)
        material->SetMainColor(material->MainColor().WithAlpha(alpha));
}

}  // namespace lark
