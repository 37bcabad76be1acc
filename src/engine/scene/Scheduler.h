// Resumes started routines when their waits are over. The World owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace lark {

struct RoutineTask {
    Routine routine;
    std::coroutine_handle<> next;  // the innermost routine, where the task goes on
    Wait wait;
    int64_t firstDueFrame = 0;
    bool executing = false;
    bool ended = false;

    void Stop();
};

class Scheduler {
public:
    // The handle joins the host's list before the routine runs, so that even its first steps can stop it.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& hosted);
    void Resume(Wait::Moment moment);

private:
    void Run(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> mTasks;
    bool mAtEndOfFrame = false;
};

}  // namespace lark
