// Works out each job's key: a hash of all that shapes its outputs, the same in every checkout. One bake owns it.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

class JobKeys {
public:
    explicit JobKeys(const Plan& plan) : mPlan(plan) {}

    // Throws when an input is missing or the job needs itself, however indirectly.
    const std::string& Of(size_t jobIndex);

private:
    const std::string& OfPath(const fs::path& path);

    const Plan& mPlan;
    std::map<size_t, std::string> mJobs;
    std::map<fs::path, std::string> mPaths;
};

}  // namespace lark::bake
