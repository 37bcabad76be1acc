// Dancing: a finger comes down on each target of the chart, at its time on the dance clock.
#include "drive/Driver.h"
#include "dance/contest/GameDanceSceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/system/Application.h"

namespace lark {
namespace {

constexpr float kStartPatienceSeconds = 10;

std::vector<Vec2> PointsOf(const ZimoDanceButtonData& beat) {
    std::vector<Vec2> points;
    for (const auto& single : beat.oneButtonClickDatas) points.emplace_back(single.ButtonPosX, single.ButtonPosY);
    for (const auto& pair : beat.twoButtonClickDatas) {
        points.emplace_back(pair.Button1PosX, pair.Button1PosY);
        points.emplace_back(pair.Button2PosX, pair.Button2PosY);
    }
    // Chart positions are local to the tagged object, so each goes through its transform into the
    // world, then through the camera of its layer to the screen.
    const Handle<SceneObject> layer = FindWithTag("DanceButtonPos");
    for (Vec2& point : points) {
        point = Camera::ForLayer(layer->Layer())->WorldToScreenPoint(layer->TransformPoint({point, 0}));
    }
    return points;
}

}  // namespace

// Each turn lifts the last frame's fingers, presses the beats now due and steps one frame. A
// positive offset presses late: with .05, a beat at 12 s is pressed near 12.05.
void Driver::Dance(float offsetSeconds, float untilSeconds) {
    const auto contest = FindComponent<GameDanceSceneManager>();
    const auto dancing = [&] { return contest && contest->IsDancing(); };
    if (!WaitUntil(dancing, kStartPatienceSeconds)) throw DriveError("nobody dances");

    std::vector<Vec2> fingers;
    const auto feed = [&](void (Input::*event)(int, Vec2)) {
        for (int finger = 0; finger < std::ssize(fingers); ++finger) (Shared<Input>().*event)(finger, fingers[finger]);
    };
    // Each press lands in the frame nearest to its time. The frames' spans adjoin, so none is made twice or lost.
    const auto horizon = [&] { return contest->DanceClock() + kFrameSeconds / 2 - offsetSeconds; };
    for (float from = horizon(); dancing() && (contest->DanceClock() < untilSeconds || !fingers.empty());) {
        // Frame() returns at once after a quit or in a paused application, so the dance clock
        // would stand still and this loop could spin forever.
        if (HasQuit() || Shared<Application>().paused || Time::Scale() == 0) throw DriveError("the dance is paused");
        feed(&Input::FeedFingerUp);
        fingers.clear();
        // The window reaches a frame past the clock because the presses are fed before Frame()
        // moves it on.
        const float to = horizon() + kFrameSeconds;
        for (const auto& beat : contest->Chart().AppDatas) {
            if (!beat || beat->ShowTime <= from || beat->ShowTime > to) continue;
            std::ranges::copy(PointsOf(*beat), std::back_inserter(fingers));
        }
        from = to;
        feed(&Input::FeedFingerDown);
        Frame();
    }
    // Lifts what the last turn pressed if the dance ended in that very frame; otherwise the list
    // is empty.
    feed(&Input::FeedFingerUp);
}

}  // namespace lark
