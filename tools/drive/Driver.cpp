/*
 * Runs the game headless in frames of fixed length and plays text commands on it as finger and key
 * input. Play hands each line to Execute, whose input commands feed events to Input and then call
 * Frame so that the game can act on them. Failures travel as DriveError, to which Play adds the
 * number and text of the line. Restart replaces the game, while the options, statistics and record
 * of missing content stay with the driver.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <chrono>
#include <iostream>
#include <map>
#include <sstream>

#include "drive/GameProbe.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

constexpr float kUntilSeconds = 300;
constexpr float kTapPatienceSeconds = 10;
constexpr float kClockPatienceSeconds = 10;
constexpr int kRestFrames = 6;
// A button that bobs gently counts as at rest; a sliding panel does not.
constexpr float kRestPixelsPerFrame = .75f;
constexpr int kTapFrames = 3;

// The clamp makes a negative time no frames at all and cuts an infinite one to 1e6 seconds before
// it becomes an int.
int FramesIn(float seconds) { return int(std::lround(std::clamp(seconds, 0.f, 1e6f) / Driver::kFrameSeconds)); }

// The point that far along the path, at an even pace.
Vec2 Along(const std::vector<Vec2>& path, float fraction) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    float left = length * fraction;
    // On a path (0,0), (30,0), (30,10), a fraction of .875 gives 35 of 40: the first leg takes 30,
    // and the 5 left end at (30,5). A leg of no length is passed over, so nothing is divided by
    // zero.
    for (size_t i = 1; i < path.size(); ++i) {
        const float leg = glm::distance(path[i - 1], path[i]);
        if (left < leg) return Lerp(path[i - 1], path[i], left / leg);
        left -= leg;
    }
    // Reached at the path's end, and for a path of a single point, such as a tap's.
    return path.back();
}

std::vector<Vec2> SideBySide(Vec2 middle, float gap) { return {middle - Vec2(gap / 2, 0), middle + Vec2(gap / 2, 0)}; }

}  // namespace

Driver::Driver(Options options, std::function<void()> prepare)
    : mOptions(std::move(options)), mPrepare(std::move(prepare)) {
    // A reference into mOptions, so that the defaults filled in here hold for each game that
    // Restart builds. They must be set before the first one.
    EngineOptions& engine = mOptions.engine;
    engine.headless = true;
    engine.seed = engine.seed.value_or(1);
    if (engine.language.empty()) engine.language = "en";
    if (engine.home.empty()) engine.home = mHome.emplace().Path();
    mMonkeyRandom.seed(uint32_t(*engine.seed));
    Restart();
}

void Driver::Play(const std::string& script) {
    std::istringstream lines(script);
    Play(lines);
}

void Driver::Play(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Words words(line);
            if (!words.AtEnd()) Execute(words);
            // Checked after the command, since only the command knows how many words it takes;
            // surplus words are therefore found once it has already run.
            words.ExpectEnd();
            CheckFaults();
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

void Driver::Execute(Words& words) {
    const std::map<std::string, std::function<void()>> commands = {
        {"wait", [&] { Wait(words.Number()); }},
        {"until", [&] { Until(words); }},
        {"tap", [&] { Tap(Await(Target(words))); }},
        {"drag", [&] { DragAlong(words); }},
        {"drag2",
         [&] {
             // Words are read in the order of the calls, but C++ does not fix the order in which
             // arguments are evaluated. All but the last are therefore read into locals first.
             const float seconds = words.Number();
             const Vec2 from = words.Point();
             DragTwo(seconds, from, words.Point());
         }},
        {"pinch",
         [&] {
             const float seconds = words.Number();
             const Vec2 middle = words.Point();
             const float fromGap = words.Number();
             Pinch(seconds, middle, fromGap, words.Number());
         }},
        {"dance",
         [&] {
             // The script gives the offset in milliseconds. Without a second number the dance is
             // played to its end.
             const float offsetSeconds = words.Number() / 1000;
             Dance(offsetSeconds, words.AtEnd() ? INFINITY : words.Number());
         }},
        {"back",
         [&] {
             if (words.Take("to")) return BackTo(words.Text());
             Back();
         }},
        {"pause", [&] { mGame->SetPaused(true); }},
        {"resume", [&] { mGame->SetPaused(false); }},
        {"restart", [&] { Restart(); }},
        {"monkey", [&] { Monkey(int(std::clamp(words.Number(), 0.f, 1e9f))); }},
        {"shot", [&] { SaveShot(words.Text()); }},
        {"list", [&] { List(); }},
        {"stats", [&] { std::cout << mStats.Report() << std::endl; }},
    };
    const std::string name = words.Text();
    const auto command = commands.find(name);
    if (command == commands.end()) throw DriveError("there is no command " + name);
    command->second();
}

void Driver::Frame() {
    if (HasQuit() || Shared<Application>().paused) return;
    const auto cost = mGame->Step(kFrameSeconds, mOptions.drawEveryFrame ? Engine::Draw::Yes : Engine::Draw::No);
    mStats.Add(cost);
    if (afterFrame) afterFrame(cost);
    // Comes last, so that the statistics and afterFrame still get the frame that raised a fault.
    CheckFaults();
}

void Driver::CheckFaults() const {
    const auto& faults = World::Current().Faults();
    if (!faults.empty()) throw DriveError("engine fault: " + faults.front());
}

bool Driver::HasQuit() const { return Shared<Application>().quitRequested; }

void Driver::Wait(float seconds) {
    // Counts frames, not clock time. After a quit the remaining frames do nothing and no error is
    // thrown, unlike in WaitUntil.
    for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Frames may pass faster than the clock, and what the game waits for on threads of its own (the answer of the
    // system's permission dialog) takes the clock's time: the patience lasts as long on the clock too, up to a limit,
    // so that a script that waits for what never comes still stops soon.
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<float>(std::min(seconds, kClockPatienceSeconds));
    // The condition is tested before anything else, so one that already holds succeeds even with
    // no patience or after a quit. Once the frames are used up, left stays at 0 and the clock
    // alone decides.
    for (int left = FramesIn(seconds); !condition(); left = std::max(left - 1, 0)) {
        if (HasQuit()) throw DriveError("the game has quit");
        if (left == 0 && std::chrono::steady_clock::now() >= until) return false;
        Frame();
    }
    return true;
}

void Driver::Until(Words& words) {
    if (words.Take("scene")) {
        const std::string scene = words.Text();
        if (WaitUntil([&] { return GameProbe::SceneName() == scene && GameProbe::SceneIsPlaying(); }, kUntilSeconds))
            return;
        throw DriveError("timed out in scene " + GameProbe::SceneName());
    }
    const Target target(words);
    if (!WaitUntil([&] { return target.Locate().has_value(); }, kUntilSeconds)) {
        throw DriveError("timed out: " + target.WhyNot());
    }
}

Vec2 Driver::Await(const Target& target) {
    std::optional<Vec2> point;
    int restingFrames = 0;
    const auto atRest = [&] {
        // WaitUntil asks once before each frame, so this compares the target's places in
        // neighbouring frames. The first sighting has nothing to compare with, so rest takes seven
        // in a row; a jump or a disappearance starts the count again.
        const std::optional<Vec2> before = std::exchange(point, target.Locate());
        const bool still = before && point && glm::distance(*before, *point) <= kRestPixelsPerFrame;
        restingFrames = still ? restingFrames + 1 : 0;
        return restingFrames >= kRestFrames;
    };
    if (!WaitUntil(atRest, kTapPatienceSeconds)) throw DriveError(target.WhyNot());
    return *point;
}

// A finger's number is its index in the list, so fingersAt must return the same count and order
// for every fraction, or a finger could stay down.
void Driver::MoveFingers(float seconds, const std::function<std::vector<Vec2>(float)>& fingersAt) {
    const auto feed = [&](void (Input::*event)(int, Vec2), float fraction) {
        int finger = 0;
        for (const Vec2& point : fingersAt(fraction)) (Shared<Input>().*event)(finger++, point);
        Frame();
    };
    // At least one move, so that even a drag of no duration reaches its end before the fingers
    // lift.
    const int frames = std::max(FramesIn(seconds), 1);
    feed(&Input::FeedFingerDown, 0);
    for (int i = 1; i <= frames; ++i) feed(&Input::FeedFingerMove, float(i) / float(frames));
    feed(&Input::FeedFingerUp, 1);
    Frame();
}

void Driver::Tap(Vec2 point) { Drag(kTapFrames * kFrameSeconds, {point}); }

void Driver::Drag(float seconds, const std::vector<Vec2>& path) {
    MoveFingers(seconds, [&](float t) { return std::vector{Along(path, t)}; });
}

void Driver::DragAlong(Words& words) {
    const float seconds = words.Number();
    std::vector<Vec2> path;
    do {
        // Each target is awaited before the finger comes down, so all of them must be found
        // without the drag's help, and their points stay fixed while it runs.
        path.push_back(Await(Target(words)));
    } while (!words.AtEnd());
    Drag(seconds, path);
}

void Driver::DragTwo(float seconds, Vec2 from, Vec2 to) {
    // On a screen 720 pixels high the fingers are 72 apart, 36 to each side of the path.
    const float gap = float(Shared<Application>().screenHeight) / 10;
    MoveFingers(seconds, [&](float t) { return SideBySide(Lerp(from, to, t), gap); });
}

void Driver::Pinch(float seconds, Vec2 middle, float fromGap, float toGap) {
    MoveFingers(seconds, [&](float t) { return SideBySide(middle, Lerp(fromGap, toGap, t)); });
}

void Driver::Back() {
    // Press and release get a frame each, so that the game sees them in separate steps.
    for (const bool down : {true, false}) {
        Shared<Input>().FeedKey(Key::Back, down);
        Frame();
    }
}

void Driver::Quit() {
    std::string fault;
    {
        // The world is gone by the time its last faults could be asked for.
        const Log::Listener listener([&](Log::Level, std::string_view line) {
            if (line.starts_with("Engine fault")) fault = line;
        });
        // Must come before the reset, as Resources is asked only while a game exists. The result
        // includes the earlier set, so the record grows over restarts.
        if (mGame) mMissingBefore = MissingContent();
        mGame.reset();
    }
    // Thrown only after the game is gone and the listener removed, not from within the logging
    // call.
    if (!fault.empty()) throw DriveError("while quitting: " + fault);
}

std::set<std::string> Driver::MissingContent() const {
    std::set<std::string> missing = mMissingBefore;
    if (mGame) missing.insert(Shared<Resources>().Missing().begin(), Shared<Resources>().Missing().end());
    return missing;
}

void Driver::Restart() {
    // The old game has to go first: make_unique alone would build the new one while the old still
    // existed.
    Quit();
    mGame = std::make_unique<Game>(mOptions);
    if (mPrepare) mPrepare();
}

// Steps the game without going through Frame(), so this frame is missing from the statistics and
// afterFrame is not called.
Image Driver::Shot() { return mGame->StepAndCapture(kFrameSeconds); }

void Driver::SaveShot(const std::string& file) {
    if (!WriteFile(std::filesystem::absolute(file), EncodePng(Shot()))) throw DriveError(file + " cannot be written");
}

void Driver::List() const {
    const auto height = float(Shared<Application>().screenHeight);
    for (const auto& [area, rect, point] : Touchables()) {
        // Rectangles are measured from the bottom of the screen but printed from the top: at a
        // height of 720, an upper edge at 700 is printed as 20.
        const std::string button = GameProbe::ButtonName(area->Object());
        std::cout << fmt::format("\"{}\" {} {:.0f} {:.0f} {:.0f} {:.0f}\n", area->Name(), button.empty() ? "-" : button,
                                 rect.x, height - rect.Max().y, rect.width, rect.height);
    }
    std::cout.flush();
}

}  // namespace lark
