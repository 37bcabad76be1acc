// The components of one kind that a service looks after. They join in OnEnable and leave in OnDisable, through
// Shared<Roster<T>>().
#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace lark {

template <class T>
class Roster {
public:
    void Join(T* member) { mMembers.push_back(member); }
    void Leave(T* member) { std::erase(mMembers, member); }

    // In the order of joining. Not for a loop that runs game code, which may change the roster.
    const std::vector<T*>& Members() const { return mMembers; }

    // Safe against members joining and leaving meanwhile.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const Handle<T>& member : std::vector<Handle<T>>(mMembers.begin(), mMembers.end())) {
            if (member && member->IsRunning()) visit(*member);
        }
    }

private:
    std::vector<T*> mMembers;
};

}  // namespace lark
