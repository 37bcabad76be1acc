#include "engine/system/WorkerContext.h"

#include <SDL.h>

namespace lark {

WorkerContext::~WorkerContext() {
    SDL_GL_DeleteContext(mContext);
    SDL_DestroyWindow(mSurface);
}

bool WorkerContext::MakeCurrent() const { return SDL_GL_MakeCurrent(mSurface, mContext) == 0; }
// The windowing library keeps what it knows of each thread (its current context, its last error) until the thread
// ends, and frees it by itself only for threads that it started.
void WorkerContext::Release() const {
    SDL_GL_MakeCurrent(mSurface, nullptr);
    SDL_TLSCleanup();
}

}  // namespace lark
