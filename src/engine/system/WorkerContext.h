// A GL context for a worker thread, on a hidden surface of the window's kind, sharing nothing with the window's
// context. The Display makes it on the main thread; whoever holds it makes it current on one other thread at a time.
#pragma once

struct SDL_Window;

namespace lark {

class WorkerContext {
public:
    WorkerContext(SDL_Window* surface, void* context) : mSurface(surface), mContext(context) {}
    WorkerContext(const WorkerContext&) = delete;
    WorkerContext& operator=(const WorkerContext&) = delete;
    // On the main thread, once no thread has it current.
    ~WorkerContext();

    // On the calling thread; Release is its last call on the context, whether MakeCurrent succeeded or not.
    bool MakeCurrent() const;
    void Release() const;

private:
    SDL_Window* mSurface;
    void* mContext;
};

}  // namespace lark
