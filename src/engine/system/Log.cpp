/*
 * Sends each line to the log file, the terminal and the listeners, as far as each is present. One
 * mutex guards all the shared state, so lines from different threads come out whole and in the
 * same order everywhere.
 */
#include "engine/system/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace lark::Log {
namespace {

constexpr size_t kMaxFileBytes = 4 << 20;
// Indexed by Level, like the prefixes below, so both must follow the order of that enum.
constexpr spdlog::level::level_enum kFileLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
constexpr const char* kTerminalPrefixes[] = {"", "warning: ", "error: "};

struct State {
    std::mutex mutex;
    std::unique_ptr<spdlog::logger> file;
    bool copyToTerminal = false;
    std::vector<Listener*> listeners;
};

State& TheState() {
    // Made on first use, so static objects elsewhere can log while they are being constructed.
    static State state;
    return state;
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    // The text goes in as an argument, so braces in it are not taken for a format.
    if (state.file) state.file->log(kFileLevels[int(level)], "{}", text);
    if (state.copyToTerminal || (!state.file && level != Level::Info)) {
        std::fputs(fmt::format("{}{}\n", kTerminalPrefixes[int(level)], text).c_str(), stderr);
    }
    // Called with the mutex held, which is not recursive: a listener that logs, or makes or
    // destroys a Listener, would block forever.
    for (Listener* listener : state.listeners) listener->mHear(level, text);
}

void Open(const std::filesystem::path& file, bool copyToTerminal) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.copyToTerminal = copyToTerminal;
    try {
        // The single-threaded sink is enough, as Write holds the mutex.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, 1);
        state.file = std::make_unique<spdlog::logger>("", std::move(sink));
        state.file->set_pattern("%Y-%m-%d %T.%e %l: %v");
        // Info is the lowest level used, so each line is flushed and survives a crash.
        state.file->flush_on(spdlog::level::info);
        state.file->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& failure) {
        // With no file, Write falls back to the terminal for warnings and errors.
        state.file.reset();
        std::fputs(fmt::format("The log cannot be written: {}\n", failure.what()).c_str(), stderr);
    }
}

void Close() {
    const std::scoped_lock lock(TheState().mutex);
    TheState().file.reset();
    TheState().copyToTerminal = false;
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : mHear(std::move(hear)) {
    const std::scoped_lock lock(TheState().mutex);
    TheState().listeners.push_back(this);
}

Listener::~Listener() {
    // Waits for a line being written, so the function is not called once this returns.
    const std::scoped_lock lock(TheState().mutex);
    std::erase(TheState().listeners, this);
}

}  // namespace lark::Log
