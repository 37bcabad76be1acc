// Starts the desktop's helper programs, with arguments and never through a shell. Shared.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace lark {

class Launcher : public Tracked {
public:
    Launcher();

    // `done` hears once, in a later frame, whether it worked. A headless application starts nothing, which is a
    // failure.
    void Launch(const std::vector<std::string>& command, std::function<void(bool)> done);

private:
    struct Child {
        pid_t pid;
        float deadline;
        std::function<void(bool)> done;  // none once it has been called
    };

    void Poll();

    std::vector<Child> mChildren;
};

}  // namespace lark
