/*
 * Drives a frame and owns what lives in it. Step advances the clock, delivers mail, then
 * alternates service phases with component steps and routines, and frees doomed things last.
 * Components enter mRunning through Enlist and leave it through Delist. Most game code runs inside
 * Guard, so one fault does not end the frame.
 */
#include "engine/scene/World.h"

#include "engine/scene/Scheduler.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

World* gCurrent = nullptr;

// A fault that repeats every frame must not eat the memory.
constexpr size_t kMaxRememberedFaults = 100;

}  // namespace

void Mailbox::Post(std::function<void()> work) {
    const std::scoped_lock lock(mMutex);
    mWork.push_back(std::move(work));
}

void Mailbox::PostMessage(std::string objectName, std::string message, std::string text) {
    // The receiver is looked up on delivery, so an object created after the post can still get the
    // message.
    Post([objectName = std::move(objectName), message = std::move(message), text = std::move(text)] {
        const Handle<SceneObject> receiver = FindObject(objectName);
        if (!receiver || !receiver->SendMessage(message, text)) {
            Log::Warning("The message {} to {} has no receiver", message, objectName);
        }
    });
}

// mRegistry is built before this body and throws if a world is running already, so gCurrent is
// never taken from a live world.
World::World() : mScheduler(std::make_unique<Scheduler>()) { gCurrent = this; }

World::~World() {
    // Components that take their leave may add new roots, so this repeats until none is left.
    // gCurrent stays set meanwhile, because destructors may still ask for the world.
    while (!mRoots.empty()) {
        mDoomedObjects = Roots();
        DestroyDoomed();
    }
    mRegistry.Clear();
    gCurrent = nullptr;
}

World& World::Current() {
    if (!gCurrent) throw EngineFault("no world is running");
    return *gCurrent;
}

void World::Step(float seconds) {
    ++clock.frame;
    clock.unscaledDelta = seconds;
    // With 0.02 seconds and a scale of 0.5, now gains 0.01 and unscaledNow gains 0.02.
    clock.delta = seconds * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;

    DeliverMail();
    RunPhase(Phase::Input);
    RunFirstFrames();
    RunPhase(Phase::UiInput);
    RunPhase(Phase::Gestures);
    // RunSteps passes over components that have not started, so those made by input or gestures
    // start here to get this frame's Update.
    RunFirstFrames();
    RunSteps(&Component::Update);
    mScheduler->Resume(Wait::Moment::AfterUpdate);
    // What was made during this frame is set up before it is drawn.
    RunFirstFrames();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    RunSteps(&Component::LateUpdate);
    RunFirstFrames();
    RunPhase(Phase::Particles);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Audio);
    RunSteps(&Component::OnGui);
    RunPhase(Phase::Draw);
    mScheduler->Resume(Wait::Moment::EndOfFrame);
    // After the end-of-frame routines, which can therefore still use objects doomed during this
    // frame.
    DestroyDoomed();
    CompactRunning();
}

void World::DeliverMail() {
    std::vector<std::function<void()>> work;
    {
        const std::scoped_lock lock(mMail->mMutex);
        // The swap keeps the lock short. The work runs unlocked, so it may post again without a
        // deadlock, and that mail waits for the next frame.
        work.swap(mMail->mWork);
    }
    for (const auto& item : work) Guard(item);
}

void World::RunPhase(Phase phase) {
    Guard([&] { On(phase)(); });
}

void World::RunFirstFrames() {
    // By index, because OnFirstFrame may enlist components; they join the end of the list and
    // start in this same pass.
    for (size_t i = 0; i < mUnstarted.size(); ++i) {
        Component* component = mUnstarted[i].Get();
        // The order matters: a component that is not running keeps mStarted false, so a later
        // Enlist queues it again. The flag is set before the call, so a first frame that throws is
        // not repeated, nor is one queued twice.
        if (!component || !component->mRunning || std::exchange(component->mStarted, true)) continue;
        Guard([&] { component->OnFirstFrame(); });
    }
    mUnstarted.clear();
}

// A component that joins meanwhile waits for the next pass, so none is stepped twice.
void World::RunSteps(void (Component::*step)()) {
    for (size_t i = 0, count = mRunning.size(); i < count; ++i) {
        Component* component = mRunning[i];
        if (component && component->mStarted) Guard([&] { (component->*step)(); });
    }
}

void World::Enlist(Component& component) {
    component.mStepSlot = int(mRunning.size());
    mRunning.push_back(&component);
    if (!component.mStarted) mUnstarted.emplace_back(component);
}

void World::Delist(Component& component) {
    // The slot is emptied, not erased, so a RunSteps loop under way and the other components'
    // slots stay valid. The component must be enlisted, since a slot of -1 is no index.
    mRunning[std::exchange(component.mStepSlot, -1)] = nullptr;
    mRunningHasGaps = true;
}

void World::CompactRunning() {
    if (!std::exchange(mRunningHasGaps, false)) return;
    std::erase(mRunning, nullptr);
    // If A, B and C hold slots 0, 1 and 2 and B leaves, C moves to slot 1 here and must learn it,
    // or its Delist would empty the wrong slot.
    for (size_t i = 0; i < mRunning.size(); ++i) mRunning[i]->mStepSlot = int(i);
}

void World::NotifyAll(const std::function<void(Component&)>& notify) {
    for (const auto& component : FindComponents<Component>()) Guard([&] { notify(*component); });
}

void World::NotifyPause(bool paused) {
    NotifyAll([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([=](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void World::ReportFault(const std::string& what) {
    Log::Error("Engine fault in frame {}: {}", clock.frame, what);
    if (mFaults.size() < kMaxRememberedFaults) mFaults.push_back(what);
}

void World::Build(const std::function<void()>& builder) {
    ++mBuildDepth;
    Guard(builder);
    // In nested builds the depth goes 1, 2, 1, 0, and only the outermost, at 0, runs the creation
    // steps, once the whole tree is built.
    if (--mBuildDepth > 0) return;
    for (const auto& component : std::exchange(mUncreated, {})) component->Create();
}

SceneObject& World::AddRoot(std::string name) {
    return *mRoots.emplace_back(std::make_unique<SceneObject>(std::move(name)));
}

std::vector<Handle<SceneObject>> World::Roots() const {
    std::vector<Handle<SceneObject>> roots;
    for (const auto& root : mRoots) roots.emplace_back(root.get());
    return roots;
}

int World::ObjectCount() const {
    int count = 0;
    for (const auto& root : mRoots) root->Visit([&](SceneObject&) { ++count; }, Inactive::Include);
    return count;
}

void World::ClearLevel() {
    for (const auto& root : mRoots) {
        // Destroy only dooms the root, so mRoots does not change under this loop; DestroyDoomed
        // then frees it without waiting for the end of the frame.
        if (!root->mKeptAcrossLevels) root->Destroy();
    }
    DestroyDoomed();
}

// Every doomed component takes its leave before anything is freed, and taking leave may doom or add more.
void World::DestroyDoomed() {
    if (mDoomedObjects.empty() && mDoomedComponents.empty()) return;
    // Each pass gathers afresh, as Retire may doom or add components; the loop ends when a pass
    // finds none unretired.
    for (bool retiredAny = true; retiredAny;) {
        std::vector<Handle<Component>> leaving = mDoomedComponents;
        for (const auto& object : mDoomedObjects) {
            if (!object) continue;
            for (auto& component : object->GetAllInChildren<Component>(Inactive::Include)) leaving.push_back(component);
        }
        std::erase_if(leaving, [](const auto& component) { return !component || component->mRetired; });
        for (const auto& component : leaving) component->Retire();
        retiredAny = !leaving.empty();
    }

    for (const auto& component : std::exchange(mDoomedComponents, {})) {
        if (!component) continue;
        auto& owned = component->Object().mComponents;
        const auto place = std::ranges::find(owned, component.Get(), &std::unique_ptr<Component>::get);
        // Taken out of the list first, so the owner's mComponents is already whole when the
        // destructor runs at the end of this pass.
        const std::unique_ptr<Component> freed = std::move(*place);
        owned.erase(place);
    }
    for (const auto& object : std::exchange(mDoomedObjects, {})) {
        // Dropping the pointer that Detach returns frees the object and its children. A doomed
        // child freed with its parent has an empty handle by now and is skipped.
        if (object) object->Detach();
    }
}

}  // namespace lark
