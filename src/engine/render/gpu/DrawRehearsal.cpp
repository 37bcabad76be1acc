#include "engine/render/gpu/DrawRehearsal.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/DrawState.h"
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

std::shared_future<void> DrawRehearsal::Rehearse(Recipe recipe) {
    std::promise<void> done;
    std::shared_future<void> ready = done.get_future().share();
    {
        const std::scoped_lock lock(mMutex);
        if (mStopping) {
            done.set_value();
            return ready;
        }
        mQueue.emplace_back(std::move(recipe), std::move(done));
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
            // The driver writes its cache on a thread of its own: a kind asked for at once would miss it.
            std::this_thread::sleep_for(kCacheWriteTime);
        }
        done.set_value();
    }
    if (!current) return;
    mPrograms.clear();
    mTargets.clear();
    mTextures.clear();
    mMesh.reset();
    mQuads.reset();
    mBin->Empty();
    mContext->Release();
}

void DrawRehearsal::Make(const Recipe& recipe) {
    const GpuProgram* program = ProgramOf(recipe);
    if (!program) return;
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
    glUseProgram(program->name);
    BindTextures(*program, recipe.textures);

    std::optional<GpuGeometry>& geometry = recipe.quads ? mQuads : mMesh;
    if (!geometry) {
        if (recipe.quads) {
            geometry.emplace(sizeof(QuadVertex),
                             std::initializer_list<GpuGeometry::Member>{
                                 {Attribute::Position, 3, GL_FLOAT, offsetof(QuadVertex, position)},
                                 {Attribute::Uv, 2, GL_FLOAT, offsetof(QuadVertex, uv)},
                                 {Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color)}},
                             mBin);
            geometry->SetVertices(std::as_bytes(std::span(kQuadTriangle)), GL_STREAM_DRAW);
        } else {
            geometry.emplace(sizeof(Vertex),
                             std::initializer_list<GpuGeometry::Member>{
                                 {Attribute::Position, 3, GL_FLOAT, offsetof(Vertex, position)},
                                 {Attribute::Uv, 2, GL_FLOAT, offsetof(Vertex, uv)},
                                 {Attribute::Color, 4, GL_FLOAT, offsetof(Vertex, color)},
                                 {Attribute::Normal, 3, GL_FLOAT, offsetof(Vertex, normal)},
                                 {Attribute::Flow, 3, GL_FLOAT, offsetof(Vertex, flow)},
                                 {Attribute::Bones, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, bones)},
                                 {Attribute::Weights, 4, GL_FLOAT, offsetof(Vertex, weights)}},
                             mBin);
            geometry->SetVertices(std::as_bytes(std::span(kMeshTriangle)), GL_STATIC_DRAW);
        }
        geometry->SetIndices(kCorners);
    }
    // As the window's context has it for quads, which have no normals.
    glVertexAttrib3f(GLuint(Attribute::Normal), 0, 0, -1);
    geometry->Draw(0, kCorners.size());
    // The driver makes the code on this thread at the draw; its other threads fill the pixel.
    glFinish();
}

const GpuProgram* DrawRehearsal::ProgramOf(const Recipe& recipe) {
    const GpuProgram& program =
        mPrograms.try_emplace({recipe.shader, recipe.variant}, *recipe.shader, recipe.variant).first->second;
    return program.name ? &program : nullptr;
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
        const uint32_t kind = (kinds >> (3 * unit)) & 7;
        const bool mipmaps = kind & 1, repeats = kind & 2, powers = kind & 4;
        const auto [made, isNew] = mTextures.try_emplace(kind, GpuKind::Texture, mBin);
        glActiveTexture(GL_TEXTURE0 + unit++);
        glBindTexture(GL_TEXTURE_2D, made->second);
        if (!isNew) continue;
        const int side = powers ? 4 : 3;
        const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexStorage2D(GL_TEXTURE_2D, mipmaps ? 1 + std::ilogb(side) : 1, GL_RGBA8, side, side);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
}

}  // namespace lark
