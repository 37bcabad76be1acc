// The three dancers, and what follows them about the stage.
#include "dance/contest/GameDanceSceneManager.h"
#include "core/GameMainController.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "core/anim/ZimoSceneObjectShadow.h"
#include "dress/controller/ZimoDressController.h"
#include "dress/scene/GameCharacterAutoYaw.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/system/Random.h"
#include "engine/ui/Label.h"

namespace lark {
namespace {

// Indexed by dancer: the heroine stands in the middle, set off from the line by .25, with a rival
// .45 to either side. The name labels take their x and z from here too.
const Vec3 kSpots[kDancerCount] = {{0, 0, .25f}, {.45f, 0, 0}, {-.45f, 0, 0}};

void LetTurn(const SceneObject& characterRoot, bool turns) {
    if (const auto yaw = characterRoot.Get<GameCharacterAutoYaw>()) yaw->SetEnabled(turns);
}

}  // namespace

std::vector<std::string> GameDanceSceneManager::RivalNames() {
    return {"Anna", "Betty", "Diana", "Emily", "Grace", "Jenny", "Kate", "Lisa", "Susan", "Tracy", "Wendy"};
}

// Draws two different names for the rivals and puts the heroine's in front, in dancer order.
void GameDanceSceneManager::DrawNames() {
    // A list without two different names cannot name two rivals, so the usual one stands in.
    const bool hasTwo = std::ranges::adjacent_find(mDanceName, std::not_equal_to()) != mDanceName.end();
    // An empty list, a single name or the same name repeated has no two unequal neighbours, and so
    // falls back to RivalNames.
    std::vector<std::string> names = hasTwo ? mDanceName : RivalNames();
    const std::string first = Random::Pick(names);
    // Removes every copy of the first name, so the second pick cannot repeat it. From {A, A, B}
    // with A picked, B is left.
    std::erase(names, first);
    mPlayerName = {"Zimo", first, Random::Pick(names)};
}

// Sets the heroine on her spot and starts the role list afresh with her at the front. It has to
// run before AddRival, which appends to that list.
void GameDanceSceneManager::PlaceHeroine() {
    // Her own turning would spoil the dance poses, so it is off until CleanDancers turns it on
    // again.
    LetTurn(mCharacterRootTrans->SetActive(true), false);
    SceneObject& heroine = *mCharacterTrans;
    heroine.SetLocalPosition(kSpots[kHeroine]).SetLocalRotation(kNoRotation).SetLocalScale(Vec3(1)).SetActive(true);
    mDressController->UpdateStyleItems(false, true, true);
    mAnimFlowRoles = {{heroine, GameData::CharacterRootBoneName()}};
    AddNameLabel(kHeroine);

    const auto trailOn = [&](const char* bone) -> SceneObject& {
        return ZimoGlobalDefs::AddChild(heroine.FindDescendant(bone), Load<ObjectTemplate>("TrailBox"));
    };
    mLHandTrail = trailOn("doll L Finger4");
    mRHandTrail = trailOn("doll R Finger4");
    // The trails stay hidden until SetUpDance shows them.
    ShowTrails(false);
}

void GameDanceSceneManager::AddRival(int index) {
    SceneObject& rival = mDollPrefab->Instantiate().SetName("stooge " + std::to_string(index));
    rival.SetPosition(kSpots[index]).SetRotation(kNoRotation);
    mAnimFlowRoles.emplace_back(rival, "stooge");
    mCharacterAnimPlayers[index] = rival.GetOrAdd<ZimoRoleIdleAnimationPlayer>();
    // This fills mDanceNames[index], which the next line reads, so the two cannot change places.
    // The names must have been drawn by then as well.
    AddNameLabel(index);
    mDanceNames[index]->GetInChildren<Label>()->text = mPlayerName[index];
}

void GameDanceSceneManager::AddNameLabel(int index) {
    SceneObject& label = mDanceNamePrefab->Instantiate();
    // Takes the dancer's place on the floor but keeps the height that the prefab gives the label.
    mDanceNames[index] = label.SetLocalPosition({kSpots[index].x, label.LocalPosition().y, kSpots[index].z});
    if (const auto plate = label.FindDescendant("Plate " + std::to_string(index))) plate->SetActive(true);
    CreateDanceShadow(Dancer(index), GameData::CharacterRootBoneName(), label);
}

// Makes an object follow a character's bone. It serves the shadow, the name labels and mQuarnQueen
// alike. An empty object or bone name, or a bone that isn't found, sets no target.
void GameDanceSceneManager::CreateDanceShadow(SceneObject& character, const std::string& boneName,
                                              const Handle<SceneObject>& object) {
    if (!object) return;
    auto& follower = object->GetOrAdd<ZimoSceneObjectShadow>();
    if (boneName.empty()) return;
    const auto children = character.Children();
    const auto bone = std::ranges::find_if(children, [&](const Handle<SceneObject>& child) {
        // Looks at direct children only, and passes over one that has the bone's name but is a
        // drawn mesh.
        return !child->Get<Renderer>() && child->Name() == boneName;
    });
    if (bone != children.end()) follower.followingRootTrans = *bone;
}

// Dresses the rivals one after the other, because the one dress controller works on a single
// character at a time. The heroine is set last, which leaves the controller pointing at her.
Routine GameDanceSceneManager::CreateDancer() {
    for (int rival = 1; rival < kDancerCount; ++rival) {
        mDressController->SetDressCharacter(Dancer(rival), GameData::CharacterRootBoneName());
        mDressController->PrepareRandomStyleItems(false);
        // Without this wait the style would be applied before its randomly chosen items have
        // loaded.
        co_await Until([this] { return mDressController->AllWillAddedStyleItemsIsReady(); });
        mDressController->UpdateStyleItems(false, true, true);
    }
    mDressController->SetDressCharacter(mCharacterTrans, GameData::CharacterRootBoneName());
    mGameMainController->mCopyDressStartPrepared = true;
    ChangePlayStatus(PlayStatus::ShowStart);
}

void GameDanceSceneManager::StartIdling() {
    // No entry is checked, so all the dancers must have been given their players before this or
    // StopIdling runs.
    for (const auto& player : mCharacterAnimPlayers) {
        player->SetEnabled(true);
        player->UpdateAnimationDatas(mData->CharacterDancePoseAnimPlayerData(), true, true);
    }
}

void GameDanceSceneManager::StopIdling() {
    for (const auto& player : mCharacterAnimPlayers) {
        player->StopAnimation();
        player->SetEnabled(false);
    }
}

void GameDanceSceneManager::ShowNames(bool show) {
    for (const auto& label : mDanceNames) label->SetActive(show);
}

void GameDanceSceneManager::ShowTrails(bool show) {
    mLHandTrail->SetActive(show);
    mRHandTrail->SetActive(show);
}

// This runs when the game quits too, so anything may be gone already.
void GameDanceSceneManager::CleanDancers() {
    // Role 0 is the heroine, who is put away at the end of this method rather than destroyed.
    for (size_t i = 1; i < mAnimFlowRoles.size(); ++i) {
        Handle<SceneObject> rival = mAnimFlowRoles[i].RoleObject();
        // The controller has to let go of the rival's clothes while she still exists.
        if (rival && mDressController) mDressController->CleanDressCharacter(rival);
        Discard(rival);
    }
    // Discard emptied just the local handle above, so the list still has to be cleared.
    mAnimFlowRoles.clear();
    CleanDanceShadow();
    CleanDanceName();
    CleanQuarnQueen();
    Discard(mLHandTrail);
    Discard(mRHandTrail);

    if (!mCharacterTrans) return;
    // StopIdling may have left her player switched off. From here on the changes made by
    // PlaceHeroine are undone.
    if (const auto& player = mCharacterAnimPlayers[kHeroine]) player->SetEnabled(true);
    LetTurn(mCharacterRootTrans->SetActive(false), true);
    mCharacterTrans->SetActive(false).SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation).SetLocalScale(Vec3(1));
}

void GameDanceSceneManager::CleanDanceName() {
    for (auto& label : mDanceNames) Discard(label);
}

// Leaves the heroine's audio source stopped and without a clip, so a second call finds nothing to
// do.
void GameDanceSceneManager::StopAnimFlowAudio() {
    const auto voice = mCharacterTrans ? mCharacterTrans->Get<AudioSource>() : nullptr;
    if (!voice || !voice->Clip()) return;
    voice->Stop();
    voice->SetLoop(false);
    voice->SetClip(nullptr);
}

// Takes the handle by reference and empties it, so the owner is not left holding a destroyed
// object and may call this again.
void GameDanceSceneManager::Discard(Handle<SceneObject>& object) {
    if (object) object->Destroy();
    object = nullptr;
}

}  // namespace lark
