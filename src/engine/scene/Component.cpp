/*
 * Drives a component from creation to retirement. The flags mCreated, mRetired and mEnabled and
 * the object's active state together decide whether it runs; whatever changes one of them calls
 * RefreshRunning, which compares the result with mRunning and raises OnEnable or OnDisable only on
 * a real change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"

namespace lark {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    RefreshRunning();
}

void Component::Destroy() { World::Current().mDoomedComponents.emplace_back(this); }

RoutineHandle Component::Start(Routine routine) {
    if (mRetired) return {};
    if (!mObject->ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {}", mObject->Path());
        return {};
    }
    // Drops ended routines at each start, so the list does not grow for ever.
    std::erase_if(mRoutines, [](const RoutineHandle& hosted) { return !hosted.IsRunning(); });
    return World::Current().mScheduler->Start(std::move(routine), mRoutines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(mRoutines, {})) routine.Stop();
}

void Component::Answer(std::string message, std::function<void(const std::string&)> handler) {
    mMessageHandlers.push_back({std::move(message), std::move(handler)});
}

void Component::Answer(std::string message, std::function<void()> handler) {
    Answer(std::move(message), [handler = std::move(handler)](const std::string&) { handler(); });
}

void Component::Create() {
    if (mCreated || mRetired) return;
    World::Current().Guard([this] { OnCreate(); });
    // Set after OnCreate, so a SetEnabled call in there cannot raise OnEnable early.
    mCreated = true;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = mCreated && !mRetired && mEnabled && mObject->ActiveInHierarchy();
    if (running == mRunning) return;
    mRunning = running;

    World& world = World::Current();
    if (running) {
        world.Enlist(*this);
        world.Guard([this] { OnEnable(); });
    } else {
        world.Delist(*this);
        world.Guard([this] { OnDisable(); });
    }
}

void Component::Retire() {
    if (std::exchange(mRetired, true)) return;
    // With mRetired set this can only switch off, so OnDisable comes before OnDestroy. A component
    // that was never created hears neither.
    RefreshRunning();
    StopAllRoutines();
    if (mCreated) World::Current().Guard([this] { OnDestroy(); });
}

}  // namespace lark
