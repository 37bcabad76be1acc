#include "engine/system/WorkerContext.h"

#include <SDL.h>

namespace lark {

WorkerContext::~WorkerContext() {
    SDL_GL_DeleteContext(mContext);
    SDL_DestroyWindow(mSurface);
}

bool WorkerContext::MakeCurrent() const { return SDL_GL_MakeCurrent(mSurface, mContext) == 0; }
void WorkerContext::Release() const { SDL_GL_MakeCurrent(mSurface, nullptr); }

}  // namespace lark
