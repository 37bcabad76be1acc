// Everything that lives in a running game: objects, routines, the clock and the shared instances. There is one at a
// time, owned by the Engine or by a test.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lark {

class Scheduler;

// The moments of a frame at which the engine's services work, in order.
enum class Phase {
    Input,     // devices and finished requests; posted messages and level loads come just before
    UiInput,   // first-frame steps come just before
    Gestures,  // per-frame steps and routines come just after
    Tweens,
    Animation,  // late per-frame steps come just after
    Particles,
    Layout,
    Audio,  // immediate-mode drawing comes just after
    Draw,   // end-of-frame routines and destruction come just after
    Count,
};

// Carries work from any thread to the start of the next frame. It may outlive its world, which then never runs it.
class Mailbox {
public:
    void Post(std::function<void()> work);
    // To the active object of that name; without a receiver it is logged and dropped.
    void PostMessage(std::string objectName, std::string message, std::string text);

private:
    friend class World;
    std::mutex mMutex;
    std::vector<std::function<void()>> mWork;
};

class World {
public:
    struct Clock {
        double now = 0, unscaledNow = 0, levelStart = 0;
        float delta = 0, unscaledDelta = 0, scale = 1;
        int64_t frame = 0;
    };

    World();
    ~World();
    static World& Current();

    void Step(float seconds);

    // A service subscribes in its constructor, so it costs nothing until something uses it.
    Event<>& On(Phase phase) { return mPhases[size_t(phase)]; }
    const std::shared_ptr<Mailbox>& Mail() const { return mMail; }

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    // Runs game code; an exception that escapes it is logged and counted as an engine fault.
    template <class Work>
    void Guard(Work&& work) {
        try {
            work();
        } catch (const std::exception& fault) {
            ReportFault(fault.what());
        }
    }
    void ReportFault(const std::string& what);
    const std::vector<std::string>& Faults() const { return mFaults; }
    void ForgetFaults() { mFaults.clear(); }

    // Runs the builder, and only then the creation steps of the components that it added.
    void Build(const std::function<void()>& builder);
    SceneObject& AddRoot(std::string name);
    std::vector<Handle<SceneObject>> Roots() const;
    int ObjectCount() const;
    // Destroys at once every root that is not kept across levels.
    void ClearLevel();

    Clock clock;

private:
    friend class Component;
    friend class SceneObject;

    void DeliverMail();
    void RunPhase(Phase phase);
    void RunFirstFrames();
    void RunSteps(void (Component::*step)());
    void NotifyAll(const std::function<void(Component&)>& notify);
    void Enlist(Component& component);
    void Delist(Component& component);
    void CompactRunning();
    void DestroyDoomed();

    Registry mRegistry;
    std::array<Event<>, size_t(Phase::Count)> mPhases;
    std::shared_ptr<Mailbox> mMail = std::make_shared<Mailbox>();
    std::unique_ptr<Scheduler> mScheduler;
    std::vector<std::unique_ptr<SceneObject>> mRoots;

    std::vector<Component*> mRunning;  // with gaps where components left during this frame
    bool mRunningHasGaps = false;
    std::vector<Handle<Component>> mUnstarted;
    std::vector<Handle<Component>> mUncreated;
    int mBuildDepth = 0;
    std::vector<Handle<SceneObject>> mDoomedObjects;
    std::vector<Handle<Component>> mDoomedComponents;
    std::vector<std::string> mFaults;
};

}  // namespace lark
