/*
 * Opens the SDL window and its OpenGL ES 3.0 context, and turns SDL's event queue into calls on
 * the shared Input and Mouse and into the display's own events. Construction goes from the video
 * system to the window to the context, and the members are destroyed in the opposite order.
 * PollEvents drains the queue and hands window, mouse and finger events to their handlers. Those
 * flip positions to count from the bottom of the screen, using the size that PublishSize last
 * stored in the shared Application, so that size has to be published before positions mean
 * anything.
 */
#include "engine/system/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Mouse.h"
#include "engine/system/Log.h"
#include "engine/system/WorkerContext.h"

namespace lark {
namespace {

// Touch-screen fingers are numbered past those that the mouse plays.
constexpr int kFirstScreenFinger = 100;

// Escape and Android's back button both play Key::Back. Keys that are not listed are dropped by
// PollEvents.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_a, Key::A}, {SDLK_SPACE, Key::Space}};

// Call it right after the SDL call that failed, as the text comes from SDL's last error.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The attributes must be set before the window is created, because SDL picks the pixel format
// then. They stay set afterwards, which MakeWorkerContext relies on.
SDL_Window* OpenWindow(const EngineOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    // A headless window keeps exactly the size that the options ask for: it can be neither resized
    // nor full-screen.
    if (!options.headless) flags |= SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("Larkspin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, flags);
    if (!window) Fail("The window cannot be opened");
    if (!options.headless) SDL_SetWindowMinimumSize(window, 320, 240);
    return window;
}

}  // namespace

Display::VideoSystem::VideoSystem(bool offScreen) {
    // At override priority the hint beats the SDL_VIDEODRIVER variable, so a headless run stays
    // off the screen whatever the environment says. On the screen the variable's own value is
    // passed on, and null leaves the choice to SDL.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offScreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    // Off the screen, Ctrl+C ends the process at once. Otherwise SDL catches the signal and it
    // arrives as SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    // SDL would otherwise make up mouse events for touches and touches for the mouse, and one
    // press would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to play on");

    // Without a display SDL quietly falls back to drawing into memory, where nobody could play.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offScreen && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when its constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("There is no display to play on. Start Larkspin from a desktop session.");
    }
}

// mVideo is declared before the window and the context, so this runs after both are gone. Moving
// the member below them would quit SDL first.
Display::VideoSystem::~VideoSystem() { SDL_Quit(); }

Display::Display(const EngineOptions& options)
    : mOffScreen(options.headless),
      mVideo(options.headless),
      mWindow(OpenWindow(options), SDL_DestroyWindow),
      mContext(SDL_GL_CreateContext(mWindow.get()), SDL_GL_DeleteContext) {
    // Throwing here still closes the window and quits SDL, as those members are already complete.
    if (!mContext) Fail("OpenGL ES 3.0 is not available");
    // Without a swap interval a headless run is not held to the refresh rate of a screen.
    if (mOffScreen) return;
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

std::unique_ptr<WorkerContext> Display::MakeWorkerContext() const {
    // The attributes that the window was opened with still hold, so the surface is of its kind.
    SDL_Window* surface = SDL_CreateWindow("Larkspin worker", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Failure at either step is logged and answered with null, so the caller has to manage without
    // a worker context.
    SDL_GLContext context = surface ? SDL_GL_CreateContext(surface) : nullptr;
    // Making a context makes it current.
    SDL_GL_MakeCurrent(mWindow.get(), mContext.get());
    if (!context) {
        Log::Info("No context for a worker can be made: {}", SDL_GetError());
        if (surface) SDL_DestroyWindow(surface);
        return nullptr;
    }
    return std::make_unique<WorkerContext>(surface, context);
}

// Image keeps its bottom row first and SDL wants the top one first, so rows are mirrored: with a
// height of 32, row 0 goes to row 31.
void Display::SetIcon(const Image& icon) {
    Image topDown(icon.width, icon.height);
    for (int y = 0; y < icon.height; ++y) std::copy_n(&icon.At(0, y), icon.width, &topDown.At(0, icon.height - 1 - y));
    // The surface only borrows topDown's pixels, so topDown has to outlive it. The window keeps
    // its own copy of the icon, and the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(mWindow.get(), surface);
    SDL_FreeSurface(surface);
}

// Asks for the drawable size, which is in pixels like the Application's fields. The constructor
// does not call this; here only a change of size does.
void Display::PublishSize() const {
    auto& application = Shared<Application>();
    SDL_GL_GetDrawableSize(mWindow.get(), &application.screenWidth, &application.screenHeight);
}

void Display::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: onClose(); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL: HandleMouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: HandleFinger(event); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                for (auto [code, key] : kKeys) {
                    // A held key repeats its down event. Only the first is fed, so one press gives
                    // one down and one up.
                    if (event.key.keysym.sym != code || event.key.repeat) continue;
                    Shared<Input>().FeedKey(key, event.type == SDL_KEYDOWN);
                }
                break;
        }
    }
}

// Several window events can report the same change, so listeners to onHidden may hear the same
// value twice running.
void Display::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: PublishSize(); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: onHidden(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: onHidden(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: onFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: onFocus(false); break;
    }
}

void Display::HandleMouse(const SDL_Event& event) {
    // Aims at the middle of the pixel and counts y from the bottom: on a screen 768 high, the top
    // row 0 becomes 767.5 and the bottom row 767 becomes 0.5.
    auto at = [](int x, int y) { return Vec2(x + .5f, Shared<Application>().screenHeight - y - .5f); };
    auto& mouse = Shared<Mouse>();
    if (event.type == SDL_MOUSEMOTION) {
        mouse.FeedMove(at(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The precise value keeps the fractions of a step that smooth wheels and track pads
        // report.
        mouse.FeedWheel(event.wheel.preciseY);
    } else if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
        mouse.FeedButton(event.button.button == SDL_BUTTON_LEFT ? Mouse::Button::Left : Mouse::Button::Right,
                         event.type == SDL_MOUSEBUTTONDOWN, at(event.button.x, event.button.y));
    }
}

void Display::HandleFinger(const SDL_Event& event) {
    // A track pad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The low 16 bits of SDL's id keep the number between 100 and 65635, clear of the mouse's
    // fingers.
    const int finger = kFirstScreenFinger + int(event.tfinger.fingerId & 0xffff);
    // SDL gives touches as fractions of the window from its top left: (0.25, 0.25) on 1366 by 768
    // becomes (341.5, 576).
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Shared<Application>().ScreenSize();
    auto& input = Shared<Input>();
    if (event.type == SDL_FINGERDOWN) input.FeedFingerDown(finger, position);
    if (event.type == SDL_FINGERMOTION) input.FeedFingerMove(finger, position);
    if (event.type == SDL_FINGERUP) input.FeedFingerUp(finger, position);
}

void Display::Present() {
    if (mOffScreen) {
        // Nothing is swapped off the screen, so waiting for GL is what marks the frame as
        // complete.
        glFinish();
    } else {
        SDL_GL_SwapWindow(mWindow.get());
    }
}

}  // namespace lark
