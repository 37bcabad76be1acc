// While this lives, no file that the process writes can grow.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace lark {

class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &mBefore);
        const rlimit nothing{0, mBefore.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mBefore);
        std::signal(SIGXFSZ, mHandlerBefore);
    }

private:
    void (*mHandlerBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit mBefore{};
};

}  // namespace lark
