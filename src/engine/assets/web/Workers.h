// A few threads that take jobs in order, started as they are needed. Its end drops the jobs that have not begun.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace lark {

class Workers {
public:
    std::future<void> Add(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mMutex;
    std::condition_variable_any mWake;
    std::deque<std::packaged_task<void()>> mJobs;
    std::vector<std::jthread> mThreads;
};

}  // namespace lark
