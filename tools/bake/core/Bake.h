// Runs a plan: in parallel, and only the jobs whose outputs are out of date.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

struct BakeOptions {
    fs::path dataFolder;
    fs::path cacheFolder;  // If given, outputs are shared through it by key. Any number of bakes may use it at once.
    std::string only;      // If given, only the jobs with this in their name, and those that they need.
    unsigned threads = 1;
};

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    int unchanged = 0;
    int removed = 0;
    std::vector<std::string> errors;  // One for each job that failed; the others are baked all the same.
};

// Throws when the plan itself is unsound: a missing input, a need that nobody makes, a circle.
BakeReport Bake(const Plan& plan, const BakeOptions& options);

}  // namespace lark::bake
