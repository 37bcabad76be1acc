// Other programs, as tests need them.
#pragma once

#include <cstdio>
#include <string>
#include <thread>

namespace lark {

struct ShellResult {
    int status;
    std::string output;  // errors included
};
ShellResult RunShell(const std::string& command);

// One of this build's programs.
std::string ProgramPath(const std::string& name);

// An X server in memory, which is this process's DISPLAY for as long as this lives.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);
    VirtualDesktop(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    // Runs xdotool with these words in the background, after whatever was sent before.
    void Send(const std::string& words);

private:
    std::FILE* mServer;
    int mServerPid = 0;
    std::thread mSending;
};

}  // namespace lark
