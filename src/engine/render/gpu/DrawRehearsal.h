// Makes kinds of draw ahead of the window's context, on a worker thread with a context of its own. A software driver
// generates each kind's code for each context anew, but keeps it in a cache on disk: once the worker has made a kind,
// the window's context finds its code there and makes it in a few milliseconds rather than in most of a second. The
// PassPainter owns it, and hands it every kind that a cover meets before it draws any.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/gpu/GpuGeometry.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/RenderTarget.h"

namespace lark {

class WorkerContext;

class DrawRehearsal {
public:
    // What the driver's code for a draw depends on.
    struct Recipe {
        std::shared_ptr<Shader> shader;
        GpuProgram::Variant variant;
        GLenum format = 0;
        int samples = 0;
        bool window = false;  // the default framebuffer, rather than a framebuffer object
        Shader::Blend blend = Shader::Blend::Off;
        Shader::Cull cull = Shader::Cull::Off;
        bool depthTest = false, depthWrite = false, quads = false;
        uint32_t textures = 0;  // TextureBits for each unit
    };

    // What the driver's code depends on of a texture, in four bits for each unit, up to eight units.
    enum TextureBits : uint32_t { kMipmaps = 1, kRepeats = 2, kEvenWidth = 4, kEvenHeight = 8 };
    static constexpr int kTextureBits = 4;
    static uint32_t TextureKind(uint32_t kinds, int unit) {
        return unit < 32 / kTextureBits ? (kinds >> (kTextureBits * unit)) & 15 : 0;
    }
    static uint32_t WithTextureKind(uint32_t kinds, int unit, uint32_t kind) {
        return unit < 32 / kTextureBits ? kinds | kind << (kTextureBits * unit) : kinds;
    }

    // Whether the driver keeps its code on disk, so that another context's work spares the window's.
    static bool DriverCachesOnDisk();

    explicit DrawRehearsal(std::unique_ptr<WorkerContext> context);
    DrawRehearsal(const DrawRehearsal&) = delete;
    DrawRehearsal& operator=(const DrawRehearsal&) = delete;
    // Waits for the kind being made, and leaves the rest.
    ~DrawRehearsal();

    // Ready once the worker has made the kind, or has failed to. An `urgent` kind goes before those waiting.
    std::shared_future<void> Rehearse(Recipe recipe, bool urgent = false);

private:
    void Work();
    // On the worker, in its context.
    void Make(const Recipe& recipe);
    GLuint FramebufferOf(const Recipe& recipe);
    void BindTextures(const GpuProgram& program, uint32_t kinds);

    std::unique_ptr<WorkerContext> mContext;
    std::mutex mMutex;
    std::condition_variable mWoken;
    std::deque<std::pair<Recipe, std::promise<void>>> mQueue;
    bool mStopping = false;

    // The worker's own, in its context.
    GpuBinRef mBin = std::make_shared<GpuBin>();
    std::map<std::pair<GLenum, int>, RenderTarget> mTargets;
    std::map<uint32_t, GpuName> mTextures;  // by kind
    std::optional<GpuGeometry> mMesh, mQuads;

    std::thread mThread;  // last, so that it starts once the rest is made
};

}  // namespace lark
