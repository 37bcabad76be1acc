/*
 * Runs other programs through the shell and keeps an X server going beside the test. The
 * environment variables set here are inherited by programs started later and stay set after the
 * server has ended.
 */
#include "support/VirtualDesktop.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace lark {

ShellResult RunShell(const std::string& command) {
    // Redirecting the shell itself first covers all the commands that follow, not just the last.
    std::FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += char(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string();
}

// The server picks a free display and prints its number once it is ready.
VirtualDesktop::VirtualDesktop(int width, int height)
    : mServer(
          popen(fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 {}x{}x24", width, height)
                    .c_str(),
                "r")) {
    int display = 0;
    // The first number is the shell's process id, which Xvfb keeps because exec replaces the
    // shell.
    if (std::fscanf(mServer, "%d %d", &mServerPid, &display) != 2) throw std::runtime_error("Xvfb does not start");
    setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDesktop::~VirtualDesktop() {
    if (mSending.joinable()) mSending.join();
    kill(mServerPid, SIGTERM);
    pclose(mServer);
}

void VirtualDesktop::Send(const std::string& words) {
    // Each thread takes over the one before and joins it, which keeps the order without blocking
    // the caller.
    mSending = std::thread([words, before = std::move(mSending)]() mutable {
        if (before.joinable()) before.join();
        std::fputs(RunShell("xdotool " + words).output.c_str(), stderr);
    });
}

}  // namespace lark
