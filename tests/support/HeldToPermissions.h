// While this lives, files' permissions bind this thread and the threads that it starts, even when the tests run as
// root, so that a folder without write permission really cannot be written.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lark {

class HeldToPermissions {
public:
    HeldToPermissions() {
        syscall(SYS_capget, &mHeader, mBefore);
        __user_cap_data_struct held[2] = {mBefore[0], mBefore[1]};
        held[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
        syscall(SYS_capset, &mHeader, held);
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    ~HeldToPermissions() { syscall(SYS_capset, &mHeader, mBefore); }

private:
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mBefore[2]{};
};

}  // namespace lark
