/*
 * Collects the labelled lines of the game's log in memory, in a file and for listeners. The first
 * GetLogs calls Start, which prepares the file and console and then attaches the listener. From
 * there Hear stores each matching line, posts it to the mailbox for onAddMessage and lets
 * WritePacket append to the file in batches.
 */
#include "publisher/support/QZPLogger.h"

#include <chrono>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/system/DateTime.h"
#include "engine/system/Paths.h"

namespace lark {
namespace {

std::string Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // The remainder is the milliseconds within the second, padded to three digits: 7 becomes 007.
    return fmt::format("{}.{:03} ", FormatDateTime(system_clock::to_time_t(now), "%T"),
                       duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

}  // namespace

QZPLogger::~QZPLogger() {
    // The listener goes first, so that no line can arrive after the last flush.
    mListener.reset();
    FlushBuffer();
}

std::vector<std::string> QZPLogger::GetLogs() {
    QZPLogger& _logger = Shared<QZPLogger>();
    // An empty path marks a logger that has not been started.
    if (_logger._logFilePath.empty()) _logger.Start();
    const std::scoped_lock lock(_logger.mMutex);
    return _logger._allMessages;
}

void QZPLogger::Start() {
    _logFilePath = Shared<Paths>().persistent / LOGFolderName / LOGFileName;
    std::error_code ignored;
    create_directories(_logFilePath.parent_path(), ignored);
    // The file is only ever appended to, so the previous run's lines are removed here.
    remove(_logFilePath, ignored);
    lark::Log::Info("QZPLogger::Log file is {}", _logFilePath.string());

    if (const TemplateRef console = Load<ObjectTemplate>("LoggerCanvas")) {
        _loggerConsole = console->Instantiate();
        _loggerConsole->KeepAcrossLevels();
    }
    mListener.emplace([this](lark::Log::Level, std::string_view line) { Hear(line); });
}

void QZPLogger::Hear(std::string_view line) {
    if (!line.starts_with(LOGLabel)) return;
    const std::scoped_lock lock(mMutex);
    const std::string message = (mUseTimestamp ? Timestamp() : "").append(line.substr(LOGLabel.size()));
    _allMessages.push_back(message);
    _msgPacket.push_back(message);
    mMail->Post([this, message] { onAddMessage(message); });
    // With a limit of 5, the sixth message triggers the write.
    if (_msgPacket.size() > MaxMessagesInPacket) WritePacket();
}

void QZPLogger::FlushBuffer() {
    const std::scoped_lock lock(mMutex);
    if (!_msgPacket.empty()) WritePacket();
}

void QZPLogger::SetUseTimestamp(bool use) {
    const std::scoped_lock lock(mMutex);
    mUseTimestamp = use;
}

// The caller must hold mMutex. The packet is emptied even if the file cannot be opened.
void QZPLogger::WritePacket() {
    std::ofstream file(_logFilePath, std::ios::app);
    for (const std::string& message : std::exchange(_msgPacket, {})) file << message << '\n';
}

}  // namespace lark
