/*
 * Keeps one instance per type, found by a process-wide id and destroyed in reverse order of
 * insertion.
 */
#include "engine/scene/Shared.h"

#include <atomic>

#include "engine/scene/Handle.h"

namespace lark {
namespace {

Registry* gCurrent = nullptr;

}  // namespace

Registry::Registry() {
    if (gCurrent) throw EngineFault("a world is running already");
    gCurrent = this;
}

Registry::~Registry() {
    Clear();
    gCurrent = nullptr;
}

Registry& Registry::Current() {
    if (!gCurrent) throw EngineFault("no world is running");
    return *gCurrent;
}

void Registry::Clear() {
    while (!mEntries.empty()) {
        const Entry youngest = std::move(mEntries.back());
        mEntries.pop_back();
        // Cleared before the instance dies at the end of this pass, so its destructor finds null
        // for itself but still finds older instances.
        mById[youngest.id] = nullptr;
    }
}

size_t Registry::NextId() {
    static std::atomic<size_t> next = 0;
    return next++;
}

void* Registry::Insert(size_t id, std::shared_ptr<void> instance) {
    // Ids outlive worlds: id 7 may come first here, giving eight slots, seven null.
    if (id >= mById.size()) mById.resize(id + 1);
    mById[id] = instance.get();
    mEntries.push_back({id, std::move(instance)});
    return mById[id];
}

}  // namespace lark
