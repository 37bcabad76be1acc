/*
 * Runs each routine in slices: Start takes it to its first wait at once, and Resume continues
 * those whose wait for the given moment is over. Ended tasks stay in mTasks until Resume has
 * finished its loop.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/World.h"

namespace lark {

void RoutineTask::Stop() {
    ended = true;
    // A coroutine must not free its own frame while it runs, so this only marks it; Run or Resume
    // calls Stop again afterwards.
    if (executing) return;
    wait = {};
    routine = {};
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& hosted) {
    if (!routine.mFrame) return {};
    const auto task = std::make_shared<RoutineTask>();
    routine.mFrame.promise().task = task.get();
    task->next = routine.mFrame;
    task->routine = std::move(routine);
    mTasks.push_back(task);
    hosted.emplace_back(task);
    Run(*task);
    return RoutineHandle(task);
}

void Scheduler::Resume(Wait::Moment moment) {
    World& world = World::Current();
    mAtEndOfFrame = moment == Wait::Moment::EndOfFrame;
    for (size_t i = 0; i < mTasks.size(); ++i) {
        RoutineTask& task = *mTasks[i];
        if (task.ended || task.wait.moment != moment || world.clock.frame < task.firstDueFrame) continue;

        bool over = false, asked = false;
        task.executing = true;
        world.Guard([&] {
            over = !task.wait.isOver || task.wait.isOver();
            asked = true;
        });
        task.executing = false;
        // A condition that threw never set asked, so its routine ends instead of throwing again
        // every frame.
        if (!asked || task.ended) {
            task.Stop();
        } else if (over) {
            Run(task);
        }
    }
    mAtEndOfFrame = false;
    std::erase_if(mTasks, [](const auto& task) { return task->ended; });
}

void Scheduler::Run(RoutineTask& task) {
    task.executing = true;
    task.next.resume();
    task.executing = false;

    World& world = World::Current();
    // An end-of-frame wait begun in frame 10's Update is due in frame 10; one begun in the
    // end-of-frame pass is due in 11.
    const bool laterThisFrame = task.wait.moment == Wait::Moment::EndOfFrame && !mAtEndOfFrame;
    task.firstDueFrame = world.clock.frame + (laterThisFrame ? 0 : 1);

    const bool done = task.routine.mFrame.done();
    if (done) world.Guard([&] { task.routine.await_resume(); });
    if (done || task.ended) task.Stop();
}

}  // namespace lark
