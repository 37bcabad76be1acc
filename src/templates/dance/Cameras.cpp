// The camera's three journeys. Each ends where the next part of the contest wants it to stay.
#include <span>

#include "templates/dance/DanceParts.h"

namespace lark {
namespace {

// A 4:3 screen holds all three dancers from a distance of 3, and their widest leaps from 3.6.
struct Shot {
    float bar;
    float degreesAround;
    float distance;
    float height;
    float focusHeight;
};

constexpr Shot Home(float bar) { return {bar, 0, 3.4f, .72f, .38f}; }

constexpr Shot kEntrance[] = {
    {0, -13, 4.1f, 1.05f, .42f},
    {2.1f, 9, 3.05f, .55f, .35f},
    {3.3f, 0, 3.1f, .6f, .34f},
    {4.33f, 0, 3.75f, .75f, .17f},  // room below them for the question
};

constexpr Shot kDance[] = {
    {0, 0, 3.75f, .75f, .17f},
    Home(1.5f),
    {4, 0, 3.2f, .62f, .36f},
    // Gently while there are targets to watch.
    {12, 7, 3.3f, .7f, .37f},
    {20, -7, 3.15f, .6f, .36f},
    {24, 0, 3.5f, .9f, .38f},
    {28, 6, 3.2f, .6f, .36f},
    Home(31.5f),
    // The first show time
    {33.5f, -20, 3.4f, .48f, .35f},
    {36, 20, 3.6f, .8f, .35f},
    {38, 0, 3.6f, .72f, .38f},
    Home(40),
    // The bridge
    {44, -7, 3.15f, .62f, .36f},
    {48, 0, 3.5f, .9f, .38f},
    {52, 7, 3.2f, .62f, .36f},
    Home(55.5f),
    // The second show time
    {57.5f, 20, 3.6f, 1.2f, .34f},
    {60, -20, 3.6f, .5f, .35f},
    {62, 0, 3.6f, .72f, .38f},
    Home(64),
    // The finale, and back to leave room below them for the score panels.
    {67, -6, 3.2f, .6f, .36f},
    {70.25f, 0, 3.1f, .58f, .36f},
    {71.8f, 0, 4.15f, .7f, .035f},
};

// Round the winner; the last shot is her photo. The scene steps back from these where the screen is too narrow for all
// three dancers.
constexpr Shot kCelebration[] = {
    {0, -11, 3.3f, .75f, .4f},
    {2, 10, 2.7f, .55f, .41f},
    {3.6f, 0, 2.7f, .72f, .39f},
    {4, 0, 2.7f, .72f, .39f},
};

void CreateRig(const std::string& tag, std::span<const Shot> shots, const std::string& sound) {
    SceneObject& rig = CreateObject(tag).SetTag(tag);
    AnimationTrack position{rig.AddChild("Position").SetTag(tag + "_Pos").Name(), "position"};
    AnimationTrack focus{rig.AddChild("Focus").SetTag(tag + "_Focus").Name(), "position"};
    for (const Shot& shot : shots) {
        const float time = shot.bar * 4 * kBeatSeconds;
        const Vec3 eye = AngleAxis(shot.degreesAround, kUp) * Vec3(0, shot.height, shot.distance);
        position.keys.push_back({time, eye, Ease::InOutSine});
        focus.keys.push_back({time, kUp * shot.focusHeight, Ease::InOutSine});
    }
    rig.Child(0).SetLocalPosition(position.keys.front().value);
    rig.Child(1).SetLocalPosition(focus.keys.front().value);
    AddClip(rig, AnimationClip(tag, {position, focus}));
    HoldSound(rig, sound);
}

}  // namespace

void CreateCameraRigs() {
    CreateRig("CameraEntrance", kEntrance, "sfx_applause");
    CreateRig("CameraDance", kDance, "sfx_applause");
    CreateRig("CameraCelebrate", kCelebration, "sfx_cheer");
}

}  // namespace lark
