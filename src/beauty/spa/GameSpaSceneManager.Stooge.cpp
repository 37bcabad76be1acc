// The heroine's copy: how she is made, how she reacts, and how she goes.
#include "beauty/spa/GameSpaSceneManager.h"

#include "beauty/face/WornFace.h"
#include "core/GameData.h"
#include "core/GameGlobalDefs.h"
#include "core/GameMainController.h"
#include "core/anim/HeadTurner.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/particles/ParticleSystem.h"

namespace lark {
namespace {

using Worn = Handle<SkinnedMeshRenderer>;

// Empty when the part is not worn or has no material. SetColor then leaves the copy's own colour
// as it is.
std::optional<Color> ColorOf(const Worn& part, std::string_view property) {
    const MaterialRef material = part ? part->OwnMaterial() : nullptr;
    return material ? std::optional(material->GetColor(property)) : std::nullopt;
}

void SetColor(const Worn& part, std::string_view property, std::optional<Color> color) {
    if (const MaterialRef material = part && color ? part->OwnMaterial() : nullptr)
        material->SetColor(property, *color);
}

// Fills as many values as the span holds. If the part is missing, the values stay as they were.
void ReadMorphs(const Worn& part, std::span<float> percents) {
    for (size_t i = 0; part && i < percents.size(); ++i) percents[i] = part->MorphPercent(int(i));
}

void SetMorphs(const Worn& part, std::span<const float> percents) {
    for (size_t i = 0; part && i < percents.size(); ++i) part->SetMorphPercent(int(i), percents[i]);
}

}  // namespace

Handle<SkinnedMeshRenderer> GameSpaSceneManager::FindCurDressedStyleMeshRenderer(std::string_view category) {
    return category.empty() ? nullptr : ZimoDressController::SharedController()->RendererOfCategory(category);
}

// Saves her colours and morphs for RestoreAppearance, and the items the copy has to wear for
// createCharacter, so it must run before either of them.
void GameSpaSceneManager::CopyAppearance() {
    const WornFace heroine;
    mHairColor = ColorOf(heroine.hair, "_Graycolor");
    mFaceColor = ColorOf(heroine.face, "_Color");
    mBodyColor = ColorOf(heroine.body, "_Color");
    ReadMorphs(heroine.face, mMegaMorphs);
    ReadMorphs(heroine.eyelash, mEyelashMegaMorphs);
    ReadMorphs(heroine.eyecolor, mEyeColorMegaMorphs);
    // Her eyes, brows and lashes are part of who she is, not make-up that the treatment washes off: without them the
    // copy would look like another girl.
    const GameData& data = GameData::SharedData();
    const std::string features[] = {data.GetCategoryName(GameDressSubCategory::eyecolor),
                                    data.GetCategoryName(GameDressSubCategory::eyebrow),
                                    data.GetCategoryName(GameDressSubCategory::eyelash)};
    // Starts with the towel, which the copy wears whatever the heroine has on. Her own features
    // are added below, and the first item found in a category is the one kept.
    mOwnFeatures = {{"towel", "wing_001"}};
    for (const auto& [name, item] : mDressController->CurrStyleItemDatas()) {
        if (item && std::ranges::find(features, item->Category()) != std::end(features))
            mOwnFeatures.try_emplace(item->Category(), item->itemInfo->icon);
    }
}

// Writes to the parts that are worn now, so the copy must be dressed first. A colour that was not
// found is skipped.
void GameSpaSceneManager::RestoreAppearance() const {
    const WornFace stooge;
    SetColor(stooge.hair, "_Graycolor", mHairColor);
    SetColor(stooge.face, "_Color", mFaceColor);
    SetColor(stooge.body, "_Color", mBodyColor);
    SetMorphs(stooge.face, mMegaMorphs);
    SetMorphs(stooge.eyelash, mEyelashMegaMorphs);
    SetMorphs(stooge.eyecolor, mEyeColorMegaMorphs);
}

// Brings the copy in and makes her ready, waiting twice for clothes to load. The order matters:
// she is dressed before PrepareFace looks for her face, and mHeadTurner comes after the face and
// the props because PlayUpdate takes it as the sign to begin.
Routine GameSpaSceneManager::createCharacter() {
    const auto isLoaded = [this] {
        return mDressController->AllBasicDressPrepareIsReady() && mDressController->AllWillAddedStyleItemsIsReady();
    };
    co_await Until(isLoaded);
    roleTemp->SetParent(mCharacterRootTrans, Keep::LocalPose);
    mStoogeTrans = roleTemp->SetTag("Player").SetActive(true);
    mDressController->StopCharacterIdleAnimation(false);
    mDressController->PrepareDesignStyleItems(mOwnFeatures);
    // The items asked for on the line above have to load as well, which the first wait could not
    // cover.
    co_await Until(isLoaded);
    mDressController->UpdateStyleItems(false, false, true);

    PrepareFace();
    CreateProps();
    mHeadTurner = Object().GetOrAdd<HeadTurner>();
    mHeadTurner->character = mAnimRole->RoleObject();
    mStoogeTrans->Get<ZimoRoleIdleAnimationPlayer>()->UpdateAnimationDatas(
        GameData::SharedData().CharacterSpaEyeAnimPlayerData(), true, true);
    mCharacterRootTrans->SetPosition({.05f, -3.15f, 0}).SetLocalScale(Vec3(6));
    RestoreAppearance();
    mGameMainController->SetCopyDressStartPrepared(true);
}

// Needs a dressed face, whose mesh also becomes the collider. It makes two kits for the same
// target: the main one takes the starting dirt, and the detail one takes the water and what the
// shower washes off.
void GameSpaSceneManager::PrepareFace() {
    if (const auto face = FindCurDressedStyleMeshRenderer("face")) {
        makeupTarget = face->Object();
        mMeshCollider = makeupTarget->Add<MeshCollider>();
        mMeshCollider->SetMesh(face->SharedMesh());
    }
    mMainMakeupKit = std::make_unique<ZimoMakeupPaintKit>(makeupTarget);
    mDetailTexMakeupKit = std::make_unique<ZimoMakeupPaintKit>(makeupTarget, "_DetailTex1");
    PaintInitialDirt();
    // Has to follow PaintInitialDirt, which leaves mMakeupKit on the main kit.
    mMakeupKit = mDetailTexMakeupKit.get();
}

void GameSpaSceneManager::CreateProps() {
    mSteamParticleSystemClone =
        SteamParticleSystem->Instantiate(mPropRootTrans).SetLocalEuler({-90, 90, 0}).Get<ParticleSystem>();
    mPerfumeParticleSystemClone = PerfumeParticleSystem->Instantiate(mPropRootTrans).Get<ParticleSystem>();
    CreateNozzle();
}

// Gives the controller back to the heroine before the copy is destroyed, so that it does not go on
// dressing an object that has gone. The tests let it run when the controller or the copy is
// missing.
void GameSpaSceneManager::DestroyStooge() {
    if (mDressController) {
        mDressController->SetDressCharacter(mCharacterTrans, GameData::CharacterRootBoneName());
        mDressController->StopCharacterIdleAnimation(true);
        mDressController->CleanDressCharacter(roleTemp);
    }
    if (roleTemp) roleTemp->SetActive(false).Destroy();
}

void GameSpaSceneManager::PalyOperationAnimation(const IdleAnimRef& data) {
    PalyOperationAnimationThenReStart(data->AnimName);
    PlayAudio(data->AnimAudioData);
}

void GameSpaSceneManager::PalyOperationAnimationThenPause(const std::string& clip) {
    mHeadTurner->StopAniPlayOperationAni(clip);
}

void GameSpaSceneManager::PalyOperationAnimationThenReStart(const std::string& clip) {
    mHeadTurner->StopPalyOperationAnimation(clip);
}

// With pause she is held at the end of the clip; without it her usual animation goes on.
void GameSpaSceneManager::PalyOperationAnimationWithAfterStatus(const IdleAnimRef& data, bool pause) {
    pause ? PalyOperationAnimationThenPause(data->AnimName) : PalyOperationAnimationThenReStart(data->AnimName);
}

// Steam alone has such a reaction. The start flag is also the pause flag, so her eyes close and
// stay closed while she is steamed, and the end of it opens them and lets her move again.
void GameSpaSceneManager::PlayAnimationWithStatus(const SpaItemPropModel& item, bool isStart) {
    if (StepOf(item) != SpaStep::Steam) return;
    const GameData& data = GameData::SharedData();
    PalyOperationAnimationWithAfterStatus(
        isStart ? data.mCharacterCloseEyeAfterSteam : data.mCharacterOpenEyeAfterSteam, isStart);
}

// The effect is a child of her face, so its position is local and it follows her when her head
// turns. Without a face there is nothing to show it on.
void GameSpaSceneManager::FaceEffectShow() {
    if (!makeupTarget) return;
    SceneObject& effect = FaceEffectObject->Instantiate(makeupTarget);
    effect.SetLocalPosition(kFaceEffectPosition).SetLocalEuler(kFaceEffectEuler).SetLocalScale(kFaceEffectScale);
    GameGlobalDefs::PlayAudioSource(effect);
}

}  // namespace lark
