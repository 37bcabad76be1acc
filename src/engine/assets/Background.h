// Work for worker threads, for whatever would hold up a frame: decoding pictures, encoding and writing a photo. Shared.
//
// Off-screen, asking whether a job is done waits for it, and the wait counts as time held still for files: every run of
// a script then sees the same frames, as a phone would see them some frames later.
#pragma once

#include <functional>
#include <future>
#include <utility>

#include "engine/assets/web/Workers.h"
#include "engine/scene/Routine.h"

namespace lark {

class Background {
public:
    std::shared_future<void> Add(std::function<void()> job) {
        // What the job holds goes once it has run, not with the last look at whether it is done: a job that holds
        // what keeps that look would otherwise keep itself.
        return mWorkers.Add([job = std::move(job)]() mutable { std::exchange(job, nullptr)(); }).share();
    }
    static bool IsDone(const std::shared_future<void>& done);

private:
    Workers mWorkers;
};

// For a routine: it goes on once the job is done. The job must own what it works on, since the routine may stop first.
Wait InBackground(std::function<void()> job);

}  // namespace lark
