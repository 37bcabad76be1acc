// A diagnostic console and file for the log lines that begin with LOGLabel. Shared, from the first GetLogs on.
#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "engine/scene/World.h"
#include "engine/system/Log.h"

namespace lark {

class QZPLogger : public Tracked {
public:
    static constexpr const char* LOGFileName = "qzplugins.log";
    static constexpr const char* LOGFolderName = "logs";
    static constexpr const char* LOGTimestampFormat = "HH:mm:ss.fff ";
    static constexpr std::string_view LOGLabel = "QZPLog::";
    static constexpr size_t MaxMessagesInPacket = 5;

    ~QZPLogger() override;

    // Starts the logger if need be.
    static std::vector<std::string> GetLogs();
    // Lines reach the logger through the game's log alone.
    static void Log(const std::string& message) {}

    void FlushBuffer();
    void SetUseTimestamp(bool use);

    // On the main thread, in the frame after the line.
    Event<const std::string&> onAddMessage;

private:
    void Start();
    void Hear(std::string_view line);
    void WritePacket();

    std::shared_ptr<Mailbox> mMail = World::Current().Mail();
    Handle<SceneObject> _loggerConsole;
    std::filesystem::path _logFilePath;

    std::mutex mMutex;  // guards the next three and the file
    std::vector<std::string> _allMessages, _msgPacket;
    bool mUseTimestamp = false;

    std::optional<lark::Log::Listener> mListener;
};

}  // namespace lark
