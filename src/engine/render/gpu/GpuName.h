// Ownership of GL objects. Assets may die on any thread and may outlive the context, so a name is never deleted by
// its owner: it goes to its context's bin, which the painter empties.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <mutex>
#include <vector>

namespace lark {

enum class GpuKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer };

// Lives as long as the context is drawn to. What is left in it goes with the context.
class GpuBin {
public:
    void Discard(GpuKind kind, GLuint name);
    void Empty();

private:
    std::mutex mMutex;
    std::vector<std::pair<GpuKind, GLuint>> mNames;
};

using GpuBinRef = std::shared_ptr<GpuBin>;

class GpuName {
public:
    GpuName(GpuKind kind, const GpuBinRef& bin);
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName();

    operator GLuint() const { return mName; }
    // True once its context is gone.
    bool IsStale() const { return mBin.expired(); }

private:
    GpuKind mKind;
    GLuint mName = 0;
    std::weak_ptr<GpuBin> mBin;
};

}  // namespace lark
