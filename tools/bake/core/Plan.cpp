/*
 * Keeps jobs in the order they were added and maps each output to its maker's index, so that a
 * need can be traced to its job by output name.
 */
#include "bake/core/Plan.h"

#include <algorithm>
#include <stdexcept>

#include "bake/core/Files.h"

namespace lark::bake {

void Plan::Add(Job job) {
    if (std::ranges::find(mJobs, job.name, &Job::name) != mJobs.end()) {
        throw std::runtime_error("two jobs are named " + job.name);
    }
    for (const auto& output : job.outputs) {
        // This is the index that the job gets once it is pushed below.
        const auto [maker, isNew] = mMakers.emplace(output, mJobs.size());
        if (isNew) continue;
        // An index equal to the size means that the job itself lists the output twice.
        const auto& other = maker->second < mJobs.size() ? mJobs[maker->second] : job;
        throw std::runtime_error(output + " is made by both " + other.name + " and " + job.name);
    }
    mJobs.push_back(std::move(job));
}

void Plan::AddCopy(const fs::path& source, const std::string& output) {
    // An absolute source replaces the root, which lets system fonts through. The file is read when
    // the job runs, not here.
    Add({.name = "copy/" + output,
         .inputs = {source},
         .outputs = {output},
         .run = [source = mRoot / source, output](JobOutput& out) { out.Write(output, ReadBytes(source)); }});
}

size_t Plan::MakerOf(const std::string& output) const {
    const auto maker = mMakers.find(output);
    if (maker == mMakers.end()) throw std::runtime_error("no job makes " + output);
    return maker->second;
}

}  // namespace lark::bake
