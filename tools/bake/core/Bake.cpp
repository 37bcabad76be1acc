/*
 * Brings the data folder up to date with a plan in two phases. One thread first reads the ledger
 * and builds a task for each wanted job and its needs, so a missing input or a circle among them
 * throws before any job runs. Worker threads then take ready tasks, fetch or make the outputs and
 * record the new keys. The set of tasks is fixed by then, so pointers to them stay valid; the
 * mutex guards their states, the ledger and the report.
 */
#include "bake/core/Bake.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "bake/core/Files.h"
#include "bake/core/JobKeys.h"

namespace lark::bake {
namespace {

// Lists every baked file with the key that it was made from, a line each.
constexpr const char* kLedgerFile = ".baked";

class Baker {
public:
    Baker(const Plan& plan, const BakeOptions& options) : mPlan(plan), mOptions(options) {}

    BakeReport Run() {
        ReadLedger();
        // A filtered run leaves stale outputs and their entries alone.
        if (mOptions.only.empty()) RemoveStaleOutputs();
        JobKeys keys(mPlan);
        for (size_t index = 0; index < mPlan.Jobs().size(); ++index) {
            if (mPlan.Jobs()[index].name.find(mOptions.only) != std::string::npos) Want(index, keys);
        }
        // The out-of-date marks must be on disk before a worker replaces the first output.
        WriteLedger();
        {
            // The threads join at the end of this scope, so the code below it reads the ledger and
            // the report without the lock.
            std::vector<std::jthread> workers;
            for (unsigned i = 0; i < std::max(mOptions.threads, 1u); ++i) workers.emplace_back([this] { Work(); });
        }
        WriteLedger();
        // Workers may fail in varying order; sorting makes the report repeatable.
        std::ranges::sort(mReport.errors);
        return mReport;
    }

private:
    enum class State { Waiting, Running, Done, Failed };

    struct Task {
        // Points into the plan's vector, so no job may be added while a bake runs.
        const Job* job;
        std::string key;
        std::vector<size_t> needs;
        State state;
    };

    void ReadLedger() {
        const fs::path file = mOptions.dataFolder / kLedgerFile;
        std::istringstream lines(fs::exists(file) ? ReadBytes(file) : "");
        // The key ends at the first space and the rest of the line is the output, so file names
        // may hold spaces.
        for (std::string key, output; lines >> key >> std::ws && std::getline(lines, output);) mLedger[output] = key;
    }

    void WriteLedger() const {
        std::string text;
        for (const auto& [output, key] : mLedger) text += key + ' ' + output + '\n';
        WriteBytes(mOptions.dataFolder / kLedgerFile, text);
    }

    // Only files in the ledger go: whatever else lies in the folder is not ours.
    void RemoveStaleOutputs() {
        // Loops over a copy, since entries leave mLedger on the way.
        auto stale = mLedger;
        for (const auto& job : mPlan.Jobs()) {
            for (const auto& output : job.outputs) stale.erase(output);
        }
        for (const auto& [output, key] : stale) {
            // A file that is already gone adds 0.
            mReport.removed += fs::remove(mOptions.dataFolder / output);
            mLedger.erase(output);
        }
    }

    void Want(size_t index, JobKeys& keys) {
        if (mTasks.contains(index)) return;
        // Working out the key also walks the needs and throws on a circle, so the recursion below
        // ends.
        Task task{&mPlan.Jobs()[index], keys.Of(index), {}, State::Waiting};
        for (const auto& need : task.job->needs) Want(task.needs.emplace_back(mPlan.MakerOf(need)), keys);
        if (IsUpToDate(task)) {
            task.state = State::Done;
            ++mReport.unchanged;
        } else {
            // An interrupted bake must not leave new files under an old key.
            Record(*task.job, "-");
        }
        mTasks.emplace(index, std::move(task));
    }

    // A deleted output is baked again, but contents are not compared: a file changed by hand
    // passes while its recorded key matches.
    bool IsUpToDate(const Task& task) const {
        return std::ranges::all_of(task.job->outputs, [&](const std::string& output) {
            const auto entry = mLedger.find(output);
            return entry != mLedger.end() && entry->second == task.key && fs::exists(mOptions.dataFolder / output);
        });
    }

    void Record(const Job& job, const std::string& key) {
        for (const auto& output : job.outputs) mLedger[output] = key;
    }

    void Work() {
        std::unique_lock lock(mMutex);
        while (Task* task = Take(lock)) {
            // The task is marked Running by now, so no other worker takes it while the lock is
            // free.
            lock.unlock();
            std::optional<std::string> error;
            bool cached = false;
            // A job may throw only types derived from std::exception: anything else would leave
            // the thread's function and end the program.
            try {
                cached = FetchFromCache(*task);
                if (!cached) Make(*task);
            } catch (const std::exception& exception) {
                error = Describe(*task->job) + ": " + exception.what();
            }
            lock.lock();
            task->state = error ? State::Failed : State::Done;
            if (error) {
                mReport.errors.push_back(*error);
            } else {
                ++(cached ? mReport.fromCache : mReport.baked);
                Record(*task->job, task->key);
            }
            // Wakes all, since one result can free several tasks or show the waiting workers that
            // nothing is left.
            mTaskEnded.notify_all();
        }
    }

    // Waits for a task whose needs are met. There is none once nothing runs that could meet them.
    Task* Take(std::unique_lock<std::mutex>& lock) {
        const auto isDone = [this](size_t index) { return mTasks.at(index).state == State::Done; };
        for (;; mTaskEnded.wait(lock)) {
            bool anyRuns = false;
            for (auto& [index, task] : mTasks) {
                anyRuns |= task.state == State::Running;
                // A task whose need failed stays Waiting: it does not run and adds no error of its
                // own.
                if (task.state != State::Waiting || !std::ranges::all_of(task.needs, isDone)) continue;
                task.state = State::Running;
                return &task;
            }
            if (!anyRuns) return nullptr;
        }
    }

    std::string Describe(const Job& job) const {
        if (job.inputs.empty()) return job.name;
        // Gives, for example, content/data/a.json (copy/resources/a.json).
        return (mPlan.Root() / job.inputs.front()).lexically_proximate(mPlan.Root()).string() + " (" + job.name + ")";
    }

    fs::path CacheFile(const Task& task, const std::string& output) const {
        return mOptions.cacheFolder / task.key / output;
    }

    bool FetchFromCache(const Task& task) const {
        const auto& outputs = task.job->outputs;
        const auto isCached = [&](const std::string& output) { return fs::exists(CacheFile(task, output)); };
        // All or nothing: one missing output means that the job runs afresh.
        if (mOptions.cacheFolder.empty() || !std::ranges::all_of(outputs, isCached)) return false;
        for (const auto& output : outputs) WriteBytes(mOptions.dataFolder / output, ReadBytes(CacheFile(task, output)));
        return true;
    }

    void Make(const Task& task) const {
        const auto& outputs = task.job->outputs;
        JobOutput made(mOptions.dataFolder);
        task.job->run(made);
        // Both checks come before the first write, so a set of outputs that differs from the
        // announced one reaches neither the data folder nor the cache.
        for (const auto& output : outputs) {
            if (!made.Files().contains(output)) throw std::runtime_error("did not write " + output);
        }
        for (const auto& [output, bytes] : made.Files()) {
            if (std::ranges::count(outputs, output) == 0) throw std::runtime_error("did not announce " + output);
        }
        for (const auto& [output, bytes] : made.Files()) {
            WriteBytes(mOptions.dataFolder / output, bytes);
            if (!mOptions.cacheFolder.empty()) WriteBytes(CacheFile(task, output), bytes);
        }
    }

    const Plan& mPlan;
    const BakeOptions& mOptions;
    std::mutex mMutex;
    std::condition_variable mTaskEnded;
    std::map<size_t, Task> mTasks;
    std::map<std::string, std::string> mLedger;
    BakeReport mReport;
};

}  // namespace

BakeReport Bake(const Plan& plan, const BakeOptions& options) { return Baker(plan, options).Run(); }

}  // namespace lark::bake
