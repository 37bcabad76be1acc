// Turns a pass's meshes and quads into draw calls on the bound framebuffer. The FramePainter owns it.
#pragma once

#include <chrono>
#include <future>
#include <map>
#include <set>

#include "engine/render/RenderPass.h"
#include "engine/render/gpu/DrawRehearsal.h"
#include "engine/render/gpu/GpuGeometry.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/PixelBlock.h"

namespace lark {

class PassPainter {
public:
    // What the driver's code for a draw depends on, of where it goes. The window differs from any framebuffer object.
    struct TargetKind {
        GLenum format = 0;
        int samples = 0;
        bool window = false;

        // NOLINTNEXTLINE(modernize-use-nullptr): the comparison's own zero
        auto operator<=>(const TargetKind&) const = default;
    };
    struct Target {
        TargetKind kind;
        GLuint framebuffer = 0;
        // A capture's plain picture takes only quads: its meshes always go through the multisampled one.
        bool takesMeshes = true;
    };

    explicit PassPainter(GpuBinRef bin);

    void Begin(glm::ivec2 size, bool outlines);
    PixelBlock Whole() const { return {{}, mSize}; }
    // The pixels that the pass's meshes may touch.
    PixelBlock MeshBlock(const RenderPass& pass) const;
    // Those that one of them may touch, outline included; none when it lies outside the picture.
    PixelBlock DrawBlock(const RenderPass& pass, const DrawList::MeshDraw& draw) const;

    // A software driver generates code for each kind of draw the first time it meets it, which can stall a frame for
    // half a second. Each draw of a kind new to the driver is made as well, clipped to a pixel, into each of the
    // `others` that it could go to at another quality or in a capture, so that no other frame meets it first.
    void SetOtherTargets(std::vector<Target> others) { mOthers = std::move(others); }
    // While the screen is covered, until EndCovered, a frame makes one new piece of work: a draw of a kind that the
    // driver has not met, or a texture's first upload. Every other such draw waits for a later frame; and each draw is
    // also prepared, outline included where outlines are off, for the other targets. With `spent`, the frame has
    // already met new code elsewhere, and leaves every new kind for later.
    void BeginCovered(bool spent);
    // Under a cover, every kind new to the driver goes to the rehearsal first, and the window's context makes a kind
    // only once the rehearsal has: off-screen the frame holds still for it, and in a window the curtain waits for it a
    // while, making the kinds that are ready meanwhile.
    void SetRehearsal(std::unique_ptr<DrawRehearsal> rehearsal) { mRehearsal = std::move(rehearsal); }
    struct Covered {
        bool madeNewKinds = false, postponed = false;
    };
    // What happened since BeginCovered.
    Covered EndCovered();

    enum class Meshes { Paint, Skip };
    // Under a cover, the draws of a pass that is `captured` are prepared for the other targets as well, and those of a
    // hidden pass are made only where their kind is new.
    void Paint(const RenderPass& pass, PixelBlock within, Target target, Meshes meshes = Meshes::Paint,
               bool captured = true);

private:
    struct DrawKind {
        const GpuProgram* program = nullptr;
        TargetKind target;
        Shader::Blend blend = Shader::Blend::Off;
        bool depthTest = false, depthWrite = false, quads = false;
        uint32_t textures = 0;  // DrawRehearsal::TextureBits for each unit

        // NOLINTNEXTLINE(modernize-use-nullptr): the comparison's own zero
        auto operator<=>(const DrawKind&) const = default;
    };

    // The kind's key, for the log.
    static std::string Describe(const DrawKind& kind);
    // Where a draw shows, and how large.
    struct Sight {
        PixelBlock block;
        float unitPixels = 0;  // the most pixels that a unit of its mesh spans
    };
    const Sight& SightOf(const RenderPass& pass, const DrawList::MeshDraw& draw) const;
    Sight Look(const RenderPass& pass, const DrawList::MeshDraw& draw) const;
    // The coarsest level of detail of its mesh that looks the same at its size.
    int LevelOf(const DrawList::MeshDraw& draw) const;
    void PaintMesh(const DrawList::MeshDraw& draw);
    void PaintQuads(const DrawList::QuadBatch& batch);
    // Calls `draw` for the bound target where it is shown and, while covered, clipped to a pixel wherever its kind is
    // new; false when it has to wait.
    template <typename DrawCall>
    bool Make(DrawKind kind, bool shown, const DrawCall& draw);
    // Makes the draw on a pixel of each other target, and of the bound one where it is `here`, where its kind is new.
    template <typename DrawCall>
    void PrepareElsewhere(DrawKind kind, const DrawCall& draw, bool here);
    bool MayMakeNewKind();
    // Under a cover, whether this frame may make a kind new to the driver: it has made none yet, and the rehearsal
    // has made this one. It asks the rehearsal for it the first time.
    bool MayMakeNewKind(const DrawKind& kind);
    bool IsRehearsed(const DrawKind& kind);
    // Out of a cover, a new kind is still made by the rehearsal first, urgently, and the frame waits for it.
    void AwaitRehearsal(const DrawKind& kind);
    void UploadQuads(const std::vector<QuadVertex>& vertices);

    // None when the shader does not compile.
    const GpuProgram* Use(const Material& material, GpuProgram::Variant variant, const Texture* mainTexture = nullptr);
    // The texture bound, or its stand-in; none when it is still being decoded.
    const Texture* BindTexture(int unit, const Texture* texture, Vec4 standIn);
    void SetPose(const GpuProgram& program, const Material& material, std::span<const Mat4> pose) const;
    float OutlinePixels(const Shader& shader) const;
    void SetDepth(bool test, bool write);
    void SetClip(const std::optional<Rect>& clip);
    void ApplyClip() const;

    GpuBinRef mBin;
    std::map<std::pair<std::shared_ptr<Shader>, GpuProgram::Variant>, GpuProgram> mPrograms;
    Material mPlain{Shader::Plain()};
    Texture mWhite{Image(1, 1, {255, 255, 255, 255})};
    Texture mBlack{Image(1, 1, {0, 0, 0, 255})};
    Texture mClear{Image(1, 1)};
    GpuGeometry mQuads;
    size_t mQuadCapacity = 0;

    glm::ivec2 mSize{0};
    bool mOutlines = true;
    const RenderPass* mPass = nullptr;
    PixelBlock mWithin;
    bool mDepthCleared = false;
    size_t mUnflushedTriangles = 0;
    Target mTarget;
    bool mDepthTest = false, mDepthWrite = false;
    PixelBlock mClip;
    uint32_t mTextureKinds = 0;  // of the last program's textures

    bool mCovered = false, mCaptured = false, mHidden = false;
    std::vector<Target> mOthers;
    // Each draw's sight, worked out once a frame for every paint of it.
    mutable std::map<const DrawList::MeshDraw*, Sight> mSights;
    bool mMadeNewKind = false, mPostponed = false;
    std::set<DrawKind> mMade;  // every kind that the driver has met

    std::unique_ptr<DrawRehearsal> mRehearsal;
    struct Rehearsed {
        std::shared_future<void> done;
        std::chrono::steady_clock::time_point asked;
    };
    std::map<DrawKind, Rehearsed> mRehearsed;
    // Asks the rehearsal for the kind the first time, ahead of every other kind where it is `urgent`.
    Rehearsed& RehearsalOf(const DrawKind& kind, bool urgent);
    // Of the draw being made, for the rehearsal.
    std::shared_ptr<Shader> mDrawShader;
    Shader::Cull mDrawCull = Shader::Cull::Off;
};

}  // namespace lark
