/*
 * Hashes a job's name, key, outputs, inputs, code and the keys of its needs into one string, so a
 * change further up the chain shows in the key before any job runs. Results are remembered by job
 * and by path, so shared sources are read once.
 */
#include "bake/core/JobKeys.h"

#include <fmt/core.h>

#include <cstdint>
#include <stdexcept>

#include "bake/core/Files.h"

namespace lark::bake {
namespace {

// 64-bit FNV-1a.
std::string Hash(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    // Padding keeps each key 16 digits long, so joined keys stay apart.
    return fmt::format("{:016x}", hash);
}

}  // namespace

const std::string& JobKeys::Of(size_t jobIndex) {
    const Job& job = mPlan.Jobs()[jobIndex];
    // The empty entry marks a key in progress. If A needs B and B needs A, the second call for A
    // finds it still empty and throws.
    const auto [known, isNew] = mJobs.try_emplace(jobIndex);
    if (!isNew && known->second.empty()) throw std::runtime_error(job.name + " needs its own output");
    if (!isNew) return known->second;

    std::string text = job.name + '\n' + job.key + '\n';
    for (const auto& output : job.outputs) text += output + '\n';
    for (const auto& input : job.inputs) text += OfPath(input);
    for (const auto& code : job.code) text += OfPath(code);
    for (const auto& need : job.needs) text += Of(mPlan.MakerOf(need));
    // The recursion may have added entries, but a std::map keeps `known` valid.
    return known->second = Hash(text);
}

const std::string& JobKeys::OfPath(const fs::path& path) {
    const fs::path full = (mPlan.Root() / path).lexically_normal();
    if (const auto known = mPaths.find(full); known != mPaths.end()) return known->second;
    if (!fs::exists(full)) throw std::runtime_error(full.string() + " is missing");

    std::string text;
    if (fs::is_directory(full)) {
        // Names are hashed with contents, so renaming a file inside a folder changes the key.
        for (const auto& file : FilesBelow(full)) text += file.lexically_relative(full).string() + OfPath(file);
    } else if (*full.lexically_relative(mPlan.Root()).begin() == "..") {
        // The system's fonts and instruments are large and hardly ever change.
        text = full.string() + std::to_string(fs::file_size(full));
    } else {
        text = ReadBytes(full);
    }
    return mPaths[full] = Hash(text);
}

}  // namespace lark::bake
