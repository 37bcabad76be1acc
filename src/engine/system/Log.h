// The game's log. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace lark::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// While no file is open, warnings and errors go to the terminal. A file that cannot be written is no obstacle.
void Open(const std::filesystem::path& file, bool copyToTerminal);
void Close();

// Hears every line for as long as it lives, on the thread that writes it. It must not log itself.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    Listener(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> mHear;
};

}  // namespace lark::Log
