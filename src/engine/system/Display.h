// The window and its GL context, or an off-screen stand-in for both. The Engine owns it.
#pragma once

#include <memory>

#include "engine/scene/Event.h"

struct SDL_Window;
union SDL_Event;

namespace lark {

struct EngineOptions;
struct Image;
class WorkerContext;

class Display {
public:
    // Throws std::runtime_error when there is nothing to draw on.
    explicit Display(const EngineOptions& options);

    void SetIcon(const Image& icon);
    // Keeps the Application's screen size up to date.
    void PublishSize() const;
    // Feeds Input and Mouse, and raises the events below.
    void PollEvents();
    // Shows the frame; off the screen, waits until it is drawn.
    void Present();
    // A context for a worker thread, whose default framebuffer is of the window's kind. None where it cannot be made.
    std::unique_ptr<WorkerContext> MakeWorkerContext() const;

    Event<bool> onHidden;
    Event<bool> onFocus;
    Event<> onClose;

private:
    struct VideoSystem {
        explicit VideoSystem(bool offScreen);
        ~VideoSystem();
    };

    void HandleWindowEvent(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    bool mOffScreen;
    VideoSystem mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
};

}  // namespace lark
