// What the running application is and where it runs. Shared; the Engine fills it in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace lark {

enum class Platform { Android, Editor };

struct Application {
    Platform platform = Platform::Android;
    std::string language = "en";  // as the system names it: "en", "ru", "ja_JP", "zh_TW"
    std::string version = "1.0.0";
    std::string identifier = "com.quillby.larkspin";
    std::string operatingSystem = "Linux";
    std::string deviceModel = "Desktop";
    std::vector<std::string> cameraFiles;  // videos that stand in for cameras

    // In pixels.
    int screenWidth = 1366;
    int screenHeight = 768;

    // Run by a script: no window, no sound card, a virtual clock, and no other program is ever started.
    bool headless = false;
    bool paused = false;
    bool quitRequested = false;

    // For the engine's services, when `paused` has changed: no frame runs while it is set.
    Event<bool> onPause;

    // The device answers these.
    Event<const std::string&> onOpenUrl;
    Event<bool> onActivityIndicator;

    bool IsAndroid() const { return platform == Platform::Android; }
    Vec2 ScreenSize() const { return {screenWidth, screenHeight}; }
    // The application ends after this frame.
    void Quit() { quitRequested = true; }
    void OpenUrl(const std::string& url) const { onOpenUrl(url); }
};

}  // namespace lark
