/*
 * Add queues a job, starting a thread while there are fewer than four, and Work takes jobs from
 * the front under the lock.
 */
#include "engine/assets/web/Workers.h"

namespace lark {

std::future<void> Workers::Add(std::function<void()> job) {
    constexpr size_t kMaxThreads = 4;
    if (mThreads.size() < kMaxThreads) mThreads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    const std::scoped_lock lock(mMutex);
    mWake.notify_one();
    return mJobs.emplace_back(std::move(job)).get_future();
}

void Workers::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mMutex);
        mWake.wait(lock, stop, [this] { return !mJobs.empty(); });
        if (stop.stop_requested()) return;
        std::packaged_task<void()> job = std::move(mJobs.front());
        mJobs.pop_front();
        // Unlocked first, so that other jobs can be added and taken while this one runs.
        lock.unlock();
        job();
    }
}

}  // namespace lark
