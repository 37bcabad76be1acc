/*
 * Makes GL objects at once but deletes them late: a dying name only queues itself in its bin, and
 * Empty makes the GL calls, so it needs the context current.
 */
#include "engine/render/gpu/GpuName.h"

namespace lark {
namespace {

struct Calls {
    decltype(&glGenTextures) make;
    decltype(&glDeleteTextures) remove;
};

// In the order of GpuKind.
constexpr Calls kCalls[] = {
    {glGenTextures, glDeleteTextures},           {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},   {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
};

}  // namespace

void GpuBin::Discard(GpuKind kind, GLuint name) {
    const std::scoped_lock lock(mMutex);
    mNames.emplace_back(kind, name);
}

void GpuBin::Empty() {
    const std::scoped_lock lock(mMutex);
    for (const auto& [kind, name] : mNames) kCalls[int(kind)].remove(1, &name);
    mNames.clear();
}

GpuName::GpuName(GpuKind kind, const GpuBinRef& bin) : mKind(kind), mBin(bin) { kCalls[int(kind)].make(1, &mName); }

GpuName::~GpuName() {
    // Once the bin has gone this lock yields null, and the name is dropped without a GL call.
    if (const GpuBinRef bin = mBin.lock()) bin->Discard(mKind, mName);
}

}  // namespace lark
