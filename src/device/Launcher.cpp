/*
 * Runs commands as child processes and tells each caller once whether its command worked. Launch
 * records the child with a deadline, and Poll looks at the children in the input phase without
 * waiting for them. A child still running at its deadline counts as a success, but stays listed
 * until it exits so that it can be reaped.
 */
#include "device/Launcher.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

// An opener that fails does so quickly. One that succeeds may stay for as long as the program that it opened.
constexpr float kPatienceSeconds = 3;

// The error number, or 0.
int Spawn(std::vector<std::string> command, pid_t& pid) {
    // The spawn call wants writable, null-terminated arguments, hence the command taken by value.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child gets none of the game's descriptors from 3 up, but shares its output and error
    // streams.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    const int error = posix_spawnp(&pid, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

}  // namespace

Launcher::Launcher() { World::Current().On(Phase::Input).Subscribe(this, &Launcher::Poll); }

void Launcher::Launch(const std::vector<std::string>& command, std::function<void(bool)> done) {
    Log::Info("Device: starting [{}]", fmt::join(command, "] ["));
    pid_t pid = 0;
    const int error = Shared<Application>().headless ? EPERM : Spawn(command, pid);
    if (error == 0) return mChildren.push_back({pid, Time::UnscaledNow() + kPatienceSeconds, std::move(done)});

    Log::Warning("Device: {} was not started: {}", command.front(), std::strerror(error));
    // Posted, so that `done` does not run inside Launch.
    World::Current().Mail()->Post([done = std::move(done)] { done(false); });
}

void Launcher::Poll() {
    // The list is taken out first, since a callback may call Launch and add to mChildren during
    // the loop.
    for (Child& child : std::exchange(mChildren, {})) {
        int status = -1;
        const bool running = waitpid(child.pid, &status, WNOHANG) == 0;
        if (child.done && (!running || Time::UnscaledNow() >= child.deadline)) {
            // Status is 0 only after a normal exit with code 0. If waitpid fails it stays -1, a
            // failure.
            std::exchange(child.done, nullptr)(running || status == 0);
        }
        if (running) mChildren.push_back(std::move(child));
    }
}

}  // namespace lark
