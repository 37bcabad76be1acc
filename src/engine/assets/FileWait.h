// How long the frame so far has held still for files and pictures. Only a headless clock does: it makes a frame wait
// for what a phone would find ready some frames later, so that every run of a script sees the same frames. Shared.
#pragma once

#include <chrono>

namespace lark {

struct FileWait {
    double ms = 0;

    template <class Future>
    void HoldStillFor(const Future& done) {
        const auto start = std::chrono::steady_clock::now();
        done.wait();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
};

}  // namespace lark
