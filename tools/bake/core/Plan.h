// Every job of one bake, and the checkout that they read from. `main` owns it.
#pragma once

#include <string_view>

#include "bake/core/Job.h"

namespace lark::bake {

class Plan {
public:
    explicit Plan(const fs::path& root) : mRoot(fs::weakly_canonical(root)) {}

    const fs::path& Root() const { return mRoot; }
    fs::path Content(const fs::path& path) const { return mRoot / "content" / path; }

    // Throws when the job's name or one of its outputs is taken.
    void Add(Job job);
    // Adds a job that copies `source` to `output` as it is.
    void AddCopy(const fs::path& source, const std::string& output);

    const std::vector<Job>& Jobs() const { return mJobs; }
    // The index of the job that makes `output`; throws when none does.
    size_t MakerOf(const std::string& output) const;

private:
    fs::path mRoot;
    std::vector<Job> mJobs;
    std::map<std::string, size_t> mMakers;
};

}  // namespace lark::bake
