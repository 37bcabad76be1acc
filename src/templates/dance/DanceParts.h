// What the files of the contest's templates share.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Catalog.h"
#include "templates/kit/Buttons.h"

namespace lark {

inline constexpr const char* kDanceAtlas = "dance";
inline constexpr const char* kStageAtlas = "stage";
inline constexpr float kBeatSeconds = 60.f / 130;

// Gives the object the clip, on scaled time. Its SoundAt events are heard.
Animator& AddClip(SceneObject& object, AnimationClip clip);
// The scale of a child that bounces up at `from`, and shrinks away by `until` if that is given.
AnimationTrack Pop(std::string target, float from, float until = 0);
// A sound that the scene plays when it sees fit.
void HoldSound(SceneObject& object, const std::string& sound);
// White words with a plum edge, which read on any ground.
Built<Label> AddShout(SceneObject& parent, const std::string& textKey, float fontSize, Vec2 size);

// Targets.cpp
void RegisterTargets(Catalog& catalog);
// A target that is tapped over and over, to show how.
void AddTargetLesson(SceneObject& object);

// Hud.cpp
void BuildDanceUi(SceneObject& ui);

// Popups.cpp
void AddDancePopups(SceneObject& ui);
void BuildTutorialPopup(SceneObject& popup);
void BuildPausePopup(SceneObject& popup);

// ScorePanels.cpp
void RegisterScorePanels(Catalog& catalog);

// Cameras.cpp
void CreateCameraRigs();

// Venues.cpp
std::vector<std::function<void()>> BallroomSteps();
std::vector<std::function<void()>> StarlitGardenSteps();

// StageEffects.cpp. A set is laid out like UI: in the units of the venues' paintings, with x to the right on the
// screen.
inline constexpr float kSetUnits = 560;  // to one of the world
// Painted sets lie behind the dancers in the order of their depth; any other is hidden by those in front of it.
SceneObject& AddSet(SceneObject& parent, std::optional<int> paintedDepth = {});
// A place in a set, that many world units towards the audience.
SceneObject& AddMark(SceneObject& set, Vec2 position, float z);
// The same, lying on the floor.
SceneObject& AddFloorMark(SceneObject& set, float x, float z);
// A light that hangs from its parent's origin.
Built<SpriteWidget> AddBeam(SceneObject& parent, Color color, Vec2 size);
// In two steps, a frame apart, each heavy with pictures: the sky and then what shows in front of it.
void CreateShowTimeSky(const std::string& sky);
void FinishShowTime(const std::string& shower);
void CreateAwardEffects();
void BuildNameTag(SceneObject& root);
void BuildHalo(SceneObject& root);
void BuildCrown(SceneObject& root);
void BuildHandTrail(SceneObject& root);

}  // namespace lark
