/*
 * Registers the dance contest's two levels with their scene managers, and holds the small helpers
 * for clips, sounds and words that the contest's other templates share. The two contests differ in
 * name, level and venue steps; the interface and the templates given to the manager are the same.
 */
#include "templates/dance/DanceTemplates.h"

#include "core/effects/GameUIAnimationScound.h"
#include "dance/contest/GameDanceSceneManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "templates/dance/DanceParts.h"
#include "templates/kit/Scenes.h"

namespace lark {
namespace {

void AddContest(Catalog& catalog, const std::string& name, const std::string& level,
                std::vector<std::function<void()>> venueSteps) {
    catalog.AddLevel(level, std::move(venueSteps));
    // The level is captured by value, so the callback does not depend on the parameter after this
    // function returns.
    AddSceneManager<GameDanceSceneManager>(catalog, name, BuildDanceUi, [level](GameDanceSceneManager& contest) {
        contest.DanceLevelName = level;
        contest.mDanceOrder1 = {"dance"};
        contest.mPopupDanceTutorial = MakeTemplate("Dance Tutorial", BuildTutorialPopup);
        contest.mPopupDancePause = MakeTemplate("Dance Pause", BuildPausePopup);
        contest.mDollPrefab = MakeTemplate("Rival", MakeDoll);
        contest.mShadowObjectPrefab = MakeTemplate("Halo", BuildHalo);
        contest.mDanceNamePrefab = MakeTemplate("Name Tag", BuildNameTag);
        contest.mDanceQuarnQueenPrefab = MakeTemplate("Crown", BuildCrown);
    });
}

}  // namespace

void RegisterDanceTemplates(Catalog& catalog) {
    AddContest(catalog, "scene_manager_dance", "Dance", StarlitGardenSteps());
    AddContest(catalog, "scene_manager_dance_02", "Dance_02", BallroomSteps());
    catalog.AddLevel("Empty", [] {});
    catalog.AddTemplate("TrailBox", BuildHandTrail);
    RegisterTargets(catalog);
    RegisterScorePanels(catalog);
}

Animator& AddClip(SceneObject& object, AnimationClip clip) {
    // A clip without events needs no sound component. GetOrAdd lets an object take several clips,
    // as the ranking does, on one Animator.
    if (!clip.events.empty()) object.GetOrAdd<GameUIAnimationScound>();
    auto& animator = object.GetOrAdd<Animator>();
    animator.AddClip(std::move(clip));
    return animator;
}

AnimationTrack Pop(std::string target, float from, float until) {
    AnimationTrack track{std::move(target), "scale", {{from, 0.f}, {from + .3f, 1.f, Ease::OutBack}}};
    // Zero means that it stays. Otherwise until must be at least .48 after from to keep the keys
    // in order: from 3 until 7, the child grows until 3.3, holds, shrinks from 6.82 and is gone at
    // 7.
    if (until > 0) track.keys.insert(track.keys.end(), {{until - .18f, 1.f}, {until, 0.f, Ease::InBack}});
    return track;
}

void HoldSound(SceneObject& object, const std::string& sound) {
    object.GetOrAdd<AudioSource>().SetClip(Load<AudioClip>(sound));
}

Built<Label> AddShout(SceneObject& parent, const std::string& textKey, float fontSize, Vec2 size) {
    return AddLabel(parent, textKey, fontSize, size).Lines(1).Outline(Palette::Plum, fontSize / 9);
}

}  // namespace lark
