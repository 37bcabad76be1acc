// One step of a bake: what it reads, what it makes and how. Topic folders add jobs to the Plan, which owns them.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lark::bake {

namespace fs = std::filesystem;

// What a running job sees of the baked data. Nothing reaches the disk unless the job ends without throwing.
class JobOutput {
public:
    explicit JobOutput(fs::path dataFolder) : mDataFolder(std::move(dataFolder)) {}

    // Hands in one of the job's `outputs`.
    void Write(const std::string& output, std::string bytes) { mFiles[output] = std::move(bytes); }
    // Where one of the job's `needs` lies.
    fs::path PathOf(const std::string& need) const { return mDataFolder / need; }

    const std::map<std::string, std::string>& Files() const { return mFiles; }

private:
    fs::path mDataFolder;
    std::map<std::string, std::string> mFiles;
};

struct Job {
    std::string name;                  // Unique; `--only` matches it.
    std::vector<fs::path> inputs;      // Files or folders, absolute or from the checkout's root. Errors name the first.
    std::vector<fs::path> code;        // The sources that shape the result, such as "tools/bake/sound".
    std::string key;                   // Anything else that shapes it, such as one row of a table.
    std::vector<std::string> needs;    // Outputs of other jobs, which therefore run first.
    std::vector<std::string> outputs;  // From the data folder, such as "resources/home.png".
    std::function<void(JobOutput&)> run;  // Called on any thread; throws std::exception to fail.
};

}  // namespace lark::bake
