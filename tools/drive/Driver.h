// Plays the real game off the screen, a sixtieth of a second a frame, through touches and keys alone. It owns the game.
// Whatever keeps it from going on, an engine fault included, is thrown as a DriveError.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "app/Game.h"
#include "drive/FrameStats.h"
#include "drive/Target.h"
#include "engine/system/TemporaryFolder.h"

namespace lark {

class Driver {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    // `prepare` runs before the first frame of each start.
    explicit Driver(Options options, std::function<void()> prepare = {});

    void Play(std::istream& script);
    void Play(const std::string& script);

    // The steps that scripts are made of. Points are the engine's: pixels from the bottom left.
    void Frame();
    void Wait(float seconds);
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    // Where the target can be pressed, once it is touchable and at rest.
    Vec2 Await(const Target& target);
    void Tap(Vec2 point);
    void Drag(float seconds, const std::vector<Vec2>& path);
    void DragTwo(float seconds, Vec2 from, Vec2 to);
    void Pinch(float seconds, Vec2 middle, float fromGap, float toGap);
    // Presses every target that long after its beat, until the dance ends or its clock shows that time.
    void Dance(float offsetSeconds, float untilSeconds = INFINITY);
    void Back();
    // The back key, or where it does nothing a button that leads back, until that scene plays. Failing that within
    // a minute or so of game time is a dead end.
    void BackTo(const std::string& scene);
    void Restart();
    // Ends the game as closing its window does.
    void Quit();
    Image Shot();
    bool HasQuit() const;
    // Content that the game named but did not find, in this start or an earlier one.
    std::set<std::string> MissingContent() const;
    void DrawEveryFrame(bool draw) { mOptions.drawEveryFrame = draw; }
    // Drops the frames counted for the next `stats`, which a long run that never asks for them would keep piling up.
    void ForgetFrameStats() { mStats = {}; }

    // Runs after each frame.
    std::function<void(Engine::FrameCost)> afterFrame;

private:
    void Execute(Words& words);
    void Until(Words& words);
    void DragAlong(Words& words);
    void SaveShot(const std::string& file);
    void List() const;
    void Monkey(int events);
    void MonkeyEvent();

    void MoveFingers(float seconds, const std::function<std::vector<Vec2>(float)>& fingersAt);
    void CheckFaults() const;

    Options mOptions;
    std::function<void()> mPrepare;
    std::optional<TemporaryFolder> mHome;
    std::unique_ptr<Game> mGame;
    FrameStats mStats;
    std::set<std::string> mMissingBefore;
    std::mt19937 mMonkeyRandom;  // apart from the game's, which the monkey must not disturb
};

}  // namespace lark
