/*
 * Connects coroutines to the task that the scheduler resumes. Awaiting a Wait parks the innermost
 * routine in its task; awaiting a Routine passes the task down and runs it at once, and its end
 * resumes the caller.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace lark {
namespace {

// Sixty steps of a float sixtieth must count as a second.
constexpr double kTimeSlack = 1e-6;

Wait UntilClockReads(const double& clock, float seconds) {
    // The clock is held by reference and read afresh at each check. From 2.0, a wait of 0.5 ends
    // at 2.499999 or later.
    return {.isOver = [&clock, end = clock + seconds - kTimeSlack] { return clock >= end; }};
}

}  // namespace

void Wait::Park(RoutineTask& task, std::coroutine_handle<> routine) {
    // Only the innermost routine is noted; its callers resume through their caller handles as each
    // one ends.
    task.next = routine;
    task.wait = std::move(*this);
}

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.moment = Wait::Moment::EndOfFrame}; }
Wait Seconds(float seconds) { return UntilClockReads(World::Current().clock.now, seconds); }
Wait UnscaledSeconds(float seconds) { return UntilClockReads(World::Current().clock.unscaledNow, seconds); }
Wait Until(std::function<bool()> condition, Wait::Moment moment) { return {moment, std::move(condition), true}; }

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
    return frame.promise().caller;
}

Routine::Frame Routine::await_suspend(Frame caller) {
    mFrame.promise().task = caller.promise().task;
    mFrame.promise().caller = caller;
    return mFrame;
}

void Routine::await_resume() const {
    // A fault in an awaited routine is kept in its promise and surfaces here, in the caller.
    if (mFrame && mFrame.promise().fault) std::rethrow_exception(mFrame.promise().fault);
}

bool RoutineHandle::IsRunning() const {
    const auto task = mTask.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() const {
    if (const auto task = mTask.lock()) task->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace lark
