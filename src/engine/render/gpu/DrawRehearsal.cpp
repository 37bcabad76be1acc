#include "engine/render/gpu/DrawRehearsal.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/DrawState.h"
#include "engine/render/gpu/VertexLayouts.h"
#include "engine/system/Log.h"
#include "engine/system/WorkerContext.h"

namespace lark {
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value) return false;
    const std::string_view text(value);
    return text == "1" || text == "true" || text == "yes";
}

// Its vertices are those of any mesh and any quad: the driver's code for a draw depends on their layout.
constexpr std::array<Vertex, 3> kMeshTriangle{Vertex{.position{-1, -1, .5f}}, Vertex{.position{3, -1, .5f}},
                                              Vertex{.position{-1, 3, .5f}}};
constexpr std::array<QuadVertex, 3> kQuadTriangle{QuadVertex{{-1, -1, .5f}, {}, {255, 255, 255, 255}},
                                                  QuadVertex{{3, -1, .5f}, {}, {255, 255, 255, 255}},
                                                  QuadVertex{{-1, 3, .5f}, {}, {255, 255, 255, 255}}};
constexpr std::array<uint32_t, 3> kCorners{0, 1, 2};

constexpr std::chrono::milliseconds kCacheWriteTime(20);
constexpr std::chrono::seconds kLongestCacheWrite(2);

// The threads on which the driver writes its disk cache, by the name that it gives them.
std::vector<std::filesystem::path> CacheWriters() {
    std::vector<std::filesystem::path> writers;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.find("disk$") != std::string::npos) writers.push_back(task.path() / "stat");
    }
    return writers;
}

bool AnyRuns(const std::vector<std::filesystem::path>& threads) {
    return std::ranges::any_of(threads, [](const std::filesystem::path& stat) {
        std::ifstream file(stat);
        std::string text;
        std::getline(file, text);
        // The state follows the name, which is in brackets and may hold anything.
        const size_t name = text.rfind(')');
        return name != std::string::npos && name + 2 < text.size() && text[name + 2] != 'S';
    });
}

// The driver writes its cache on threads of its own at the lowest priority, so on a busy machine a kind may reach the
// disk most of a second after it was made: until then the window's context would miss it. Such a writer has caught up
// once it sleeps, seen so twice in a row; where none can be seen, a fixed time has to do.
void AwaitCacheWriters() {
    const std::vector<std::filesystem::path> writers = CacheWriters();
    if (writers.empty()) {
        std::this_thread::sleep_for(kCacheWriteTime);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (int asleep = 0; asleep < 2 && std::chrono::steady_clock::now() - start < kLongestCacheWrite;) {
        asleep = AnyRuns(writers) ? 0 : asleep + 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

bool DrawRehearsal::DriverCachesOnDisk() {
    return !IsSet("MESA_SHADER_CACHE_DISABLE") && !IsSet("MESA_GLSL_CACHE_DISABLE");
}

DrawRehearsal::DrawRehearsal(std::unique_ptr<WorkerContext> context)
    : mContext(std::move(context)), mThread([this] { Work(); }) {}

DrawRehearsal::~DrawRehearsal() {
    {
        const std::scoped_lock lock(mMutex);
        mStopping = true;
        // What is left is never made: whoever waits for it goes on.
        for (auto& [recipe, done] : mQueue) done.set_value();
        mQueue.clear();
    }
    mWoken.notify_one();
    mThread.join();
}

std::shared_future<void> DrawRehearsal::Rehearse(Recipe recipe, bool urgent) {
    std::promise<void> done;
    std::shared_future<void> ready = done.get_future().share();
    {
        const std::scoped_lock lock(mMutex);
        if (mStopping) {
            done.set_value();
            return ready;
        }
        if (urgent) {
            mQueue.emplace_front(std::move(recipe), std::move(done));
        } else {
            mQueue.emplace_back(std::move(recipe), std::move(done));
        }
    }
    mWoken.notify_one();
    return ready;
}

void DrawRehearsal::Work() {
    const bool current = mContext->MakeCurrent();
    if (!current) Log::Info("The worker that makes kinds of draw ahead has no context: the curtain makes them alone");
    for (;;) {
        std::unique_lock lock(mMutex);
        mWoken.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        if (mQueue.empty()) break;
        auto [recipe, done] = std::move(mQueue.front());
        mQueue.pop_front();
        lock.unlock();
        if (current) {
            Make(recipe);
            AwaitCacheWriters();
        }
        done.set_value();
    }
    if (current) {
        mTargets.clear();
        mTextures.clear();
        mMesh.reset();
        mQuads.reset();
        mBin->Empty();
    }
    mContext->Release();
}

void DrawRehearsal::Make(const Recipe& recipe) {
    // A program of its own for each kind. The driver keys its cache by a shader's code as the shader holds it, and
    // rewrites that code in place the first time it generates any of its kinds: the window's context, which finds
    // every kind in the cache and so never rewrites its shaders, looks each one up by the code as first compiled.
    // Kept from one kind to the next, a program would store only its first kind under that key.
    const GpuProgram program(*recipe.shader, recipe.variant);
    if (!program.name) return;
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(recipe));
    glViewport(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    Toggle(GL_DEPTH_TEST, recipe.depthTest);
    glDepthMask(recipe.depthWrite);
    SetBlend(recipe.blend);
    SetCull(recipe.cull);
    glUseProgram(program.name);
    BindTextures(program, recipe.textures);

    std::optional<GpuGeometry>& geometry = recipe.quads ? mQuads : mMesh;
    if (!geometry) {
        if (recipe.quads) {
            geometry.emplace(kQuadLayout, mBin);
            geometry->SetVertices(std::as_bytes(std::span(kQuadTriangle)), GL_STREAM_DRAW);
        } else {
            geometry.emplace(kMeshLayout, mBin);
            geometry->SetVertices(std::as_bytes(std::span(kMeshTriangle)), GL_STATIC_DRAW);
        }
        geometry->SetIndices(kCorners);
    }
    // As the window's context has it for quads, which have no normals.
    glVertexAttrib3f(GLuint(Attribute::Normal), 0, 0, -1);
    geometry->Draw(0, kCorners.size());
    // The driver makes the code on this thread at the draw; its other threads fill the pixel.
    glFinish();
    glDeleteProgram(program.name);
}

GLuint DrawRehearsal::FramebufferOf(const Recipe& recipe) {
    if (recipe.window) return 0;
    return mTargets.try_emplace({recipe.format, recipe.samples}, glm::ivec2(3), recipe.format, recipe.samples, mBin)
        .first->second.Framebuffer();
}

void DrawRehearsal::BindTextures(const GpuProgram& program, uint32_t kinds) {
    int unit = 0;
    for (const GpuProgram::Uniform& uniform : program.uniforms) {
        if (uniform.property->type != Shader::Property::Type::Texture) continue;
        const uint32_t kind = TextureKind(kinds, unit);
        const bool mipmaps = kind & kMipmaps, repeats = kind & kRepeats;
        const auto [made, isNew] = mTextures.try_emplace(kind, GpuKind::Texture, mBin);
        glActiveTexture(GL_TEXTURE0 + unit++);
        glBindTexture(GL_TEXTURE_2D, made->second);
        if (!isNew) continue;
        // The driver tells a side of a power of two from another, each on its own.
        const int width = kind & kEvenWidth ? 4 : 3, height = kind & kEvenHeight ? 4 : 3;
        const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexStorage2D(GL_TEXTURE_2D, mipmaps ? 1 + std::ilogb(std::max(width, height)) : 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
}

}  // namespace lark
