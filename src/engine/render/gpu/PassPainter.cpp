#include "engine/render/gpu/PassPainter.h"

#include <bit>
#include <glm/matrix.hpp>
#include <utility>

#include "engine/assets/FileWait.h"
#include "engine/render/Skinning.h"
#include "engine/render/gpu/DrawState.h"
#include "engine/render/gpu/GpuMesh.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/render/gpu/VertexLayouts.h"
#include "engine/scene/Shared.h"
#include "engine/scene/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

// Outline widths are given for a picture of this height. In a small one, such as an icon, they thin out no further.
constexpr float kReferenceHeight = 768;
constexpr float kSmallestOutlineScale = .75f;

// A software renderer fills pixels on other threads, but only those of the triangles that have been flushed.
constexpr size_t kTrianglesPerFlush = 14000;

// A coarser level of a mesh is drawn where its surface lies no further than this from the mesh's own. Each triangle is
// set up on the driver's calling thread, so a figure seen small costs by its triangles rather than by its pixels.
constexpr float kLevelPixels = .5f;

// In a window a frame waits this long at most for the worker to make a kind, which this context then makes alone.
constexpr std::chrono::seconds kLongestRehearsalWait(3);

bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

glm::ivec2 ToPixels(Vec2 viewportPoint, glm::ivec2 size) {
    return glm::round(glm::clamp(viewportPoint, 0.f, 1.f) * Vec2(size));
}

// From the world to the view, after the material's shift.
Mat4 ShiftedView(const RenderPass& pass, const Material& material) {
    Mat4 view = pass.worldToView;
    view[3] = view * Vec4(Vec3(material.GetVector(Shader::kPositionOffset)), 1);
    return view;
}

}  // namespace

PassPainter::PassPainter(GpuBinRef bin) : mBin(std::move(bin)), mQuads(kQuadLayout, mBin) {
    glVertexAttrib3f(GLuint(Attribute::Normal), 0, 0, -1);
    glDepthFunc(GL_LEQUAL);
}

void PassPainter::Begin(glm::ivec2 size, bool outlines) {
    mSights.clear();
    mSize = size;
    mOutlines = outlines;
    mUnflushedTriangles = 0;
    glViewport(0, 0, size.x, size.y);
}

PixelBlock PassPainter::MeshBlock(const RenderPass& pass) const {
    PixelBlock block;
    for (const DrawList::MeshDraw& draw : pass.list.Meshes()) block = block.Joined(DrawBlock(pass, draw));
    return block.Within(Whole());
}

PixelBlock PassPainter::DrawBlock(const RenderPass& pass, const DrawList::MeshDraw& draw) const {
    return SightOf(pass, draw).block;
}

const PassPainter::Sight& PassPainter::SightOf(const RenderPass& pass, const DrawList::MeshDraw& draw) const {
    const auto [known, isNew] = mSights.try_emplace(&draw);
    if (isNew) known->second = Look(pass, draw);
    return known->second;
}

int PassPainter::LevelOf(const DrawList::MeshDraw& draw) const {
    const float unitPixels = SightOf(*mPass, draw).unitPixels;
    int level = 0;
    while (level < int(draw.mesh->levels.size()) && draw.mesh->levels[level].error * unitPixels <= kLevelPixels)
        ++level;
    return level;
}

PassPainter::Sight PassPainter::Look(const RenderPass& pass, const DrawList::MeshDraw& draw) const {
    // A skinned vertex is a blend of its bones' moves, so it lies within the moved boxes of the vertices of its bones.
    const Mat4 worldToView = ShiftedView(pass, *draw.material), worldToClip = pass.projection * worldToView;
    const std::span<const Mat4> pose = pass.list.Pose(draw);
    const std::vector<AlignedBox>& boxes = GpuMesh::Of(*draw.mesh, mBin).BoneBoxes();
    // A unit of the view at a depth of w spans this many pixels over w.
    const float viewPixels =
        std::max(pass.projection[0][0] * float(mSize.x), pass.projection[1][1] * float(mSize.y)) / 2;
    AlignedBox seen;
    float unitPixels = 0;
    for (size_t bone = 0; bone < boxes.size(); ++bone) {
        if (boxes[bone].Empty()) continue;
        const Mat4& toWorld = pose[std::min(bone, pose.size() - 1)];
        const Mat4 toClip = worldToClip * toWorld;
        const glm::mat3 toView(worldToView * toWorld);
        const float stretch =
            std::max({glm::length(toView[0]), glm::length(toView[1]), glm::length(toView[2])}) * viewPixels;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec4 clip = toClip * Vec4(boxes[bone].Corner(corner), 1);
            if (!(clip.w > 0)) return {Whole(), INFINITY};
            seen.Include(clip / clip.w * .5f + .5f);
            unitPixels = std::max(unitPixels, stretch / clip.w);
        }
    }
    if (seen.Empty()) return {};
    // Its outline lies round it.
    const int margin = 2 + int(OutlinePixels(*draw.material->GetShader()));
    const auto pixels = [&](Vec2 point) { return glm::ivec2(glm::round(glm::clamp(point, -1.f, 2.f) * Vec2(mSize))); };
    return {PixelBlock{pixels(seen.min) - margin, pixels(seen.max) + margin}.Within(Whole()), unitPixels};
}

void PassPainter::BeginCovered(bool spent) {
    mCovered = true;
    mMadeNewKind = spent;
    mPostponed = false;
}

PassPainter::Covered PassPainter::EndCovered() {
    mCovered = mHidden = false;
    return {mMadeNewKind, mPostponed};
}

void PassPainter::Paint(const RenderPass& pass, PixelBlock within, Target target, Meshes withMeshes, bool captured) {
    mPass = &pass;
    mTarget = target;
    mCaptured = captured;
    mHidden = mCovered && pass.hidden;
    mWithin = within;
    mDepthCleared = false;
    UploadQuads(pass.list.Vertices());

    const auto& meshes = pass.list.Meshes();
    auto mesh = withMeshes == Meshes::Paint ? meshes.begin() : meshes.end();
    for (const DrawList::QuadBatch& batch : pass.list.Batches()) {
        while (mesh != meshes.end() && mesh->queue <= batch.style.queue) PaintMesh(*mesh++);
        PaintQuads(batch);
    }
    while (mesh != meshes.end()) PaintMesh(*mesh++);
}

void PassPainter::PaintMesh(const DrawList::MeshDraw& draw) {
    const Shader& shader = *draw.material->GetShader();
    // The driver would pass each of its vertices and triangles only to find that none shows. Under a cover every
    // draw is made, so that its kind is ready wherever it comes into view.
    if (!mCovered && DrawBlock(*mPass, draw).Within(mWithin).Area() == 0) return;
    std::span<const Mat4> pose = mPass->list.Pose(draw);
    glFrontFace(Mirrors(pose.front()) ? GL_CCW : GL_CW);
    SetDepth(shader.depthTest, shader.depthWrite);
    SetClip({});
    SetBlend(shader.blend);

    const Mat4 identity(1);
    std::optional<Mesh> posed;
    if (pose.size() > GpuProgram::kMaxBones) {
        posed.emplace().vertices = Skin(draw.mesh->vertices, pose);
        posed->subMeshes = draw.mesh->subMeshes;
        posed->levels = draw.mesh->levels;
        pose = {&identity, 1};
    }
    const GpuMesh& gpu = GpuMesh::Of(posed ? *posed : *draw.mesh, mBin);
    const int level = LevelOf(draw);

    for (const bool hull : {false, true}) {
        // Outlines that are off are still prepared behind a cover, so that they can come back without a stall.
        const bool shown = !hull || OutlinePixels(shader) > 0;
        if (!shown && !(mCovered && shader.outlinePixels > 0)) break;
        const GpuProgram* program = Use(*draw.material, {.skinned = pose.size() > 1, .hull = hull});
        if (!program) break;
        glUniform1f(program->hullWidth, 2 * OutlinePixels(shader) / float(mSize.y));
        SetPose(*program, *draw.material, pose);
        mDrawShader = draw.material->GetShader();
        mDrawCull = hull ? Shader::Cull::Front : shader.cull;
        SetCull(mDrawCull);
        const DrawKind kind{program, mTarget.kind, shader.blend, mDepthTest, mDepthWrite, false, mTextureKinds};
        if (!Make(kind, shown, [&] { gpu.Draw(draw.subMesh, level); })) break;
        if (shown) mUnflushedTriangles += draw.mesh->Triangles(draw.subMesh, level).size() / 3;
    }
    if (mUnflushedTriangles >= kTrianglesPerFlush) {
        glFlush();
        mUnflushedTriangles = 0;
    }
}

void PassPainter::PaintQuads(const DrawList::QuadBatch& batch) {
    const QuadStyle& style = batch.style;
    const Material& material = style.material ? *style.material : mPlain;
    const GpuProgram* program = Use(material, {}, style.texture.get());
    if (!program) return;
    const Mat4 identity(1);
    SetPose(*program, material, {&identity, 1});
    SetDepth(style.depthTest, material.GetShader()->depthWrite);
    SetClip(style.clip);
    SetBlend(batch.opaque ? Shader::Blend::Off : material.GetShader()->blend);
    SetCull(Shader::Cull::Off);
    mDrawShader = material.GetShader();
    mDrawCull = Shader::Cull::Off;
    const Shader::Blend blend = batch.opaque ? Shader::Blend::Off : material.GetShader()->blend;
    DrawKind kind{program, mTarget.kind, blend, mDepthTest, mDepthWrite, true, mTextureKinds};
    const auto draw = [&] { mQuads.Draw(size_t(batch.firstQuad) * 6, size_t(batch.quadCount) * 6); };
    if (!Make(kind, true, draw) || blend == material.GetShader()->blend || !mCovered) return;
    // What is opaque under a cover, such as the white of the start or a mask, may fade once it has gone: its blended
    // kind is made too.
    kind.blend = material.GetShader()->blend;
    SetBlend(kind.blend);
    PrepareElsewhere(kind, draw, true);
}

template <typename DrawCall>
bool PassPainter::Make(DrawKind kind, bool shown, const DrawCall& draw) {
    if (!mCovered) {
        if (!shown) return true;
        const bool isNew = !mMade.contains(kind);
        if (isNew) AwaitRehearsal(kind);
        draw();
        // No cover prepared this kind, as it came into view only after one had gone, with a tap, say. The driver stalls
        // this frame for it anyway, so it is prepared for the other targets at once rather than stall another frame,
        // such as the first photo's or the first at another quality.
        if (isNew) {
            mMade.insert(kind);
            Log::Info("A kind of draw is first met in view: {}", Describe(kind));
            PrepareElsewhere(kind, draw, false);
        }
        return true;
    }
    if (shown && !mHidden) {
        if (!mMade.contains(kind)) {
            if (!MayMakeNewKind(kind)) return false;
            mMade.insert(kind);
        }
        draw();
    }
    PrepareElsewhere(kind, draw, !shown || mHidden);
    return true;
}

template <typename DrawCall>
void PassPainter::PrepareElsewhere(DrawKind kind, const DrawCall& draw, bool here) {
    const auto prepare = [&](const Target& target) {
        DrawKind there = kind;
        there.target = target.kind;
        // Where no mesh is drawn, nothing clears the depth before the quads, and one that only tests it goes untested.
        const bool untested = !target.takesMeshes && there.depthTest && !there.depthWrite;
        if (untested) there.depthTest = false;
        if (mMade.contains(there) || (mCovered && !MayMakeNewKind(there))) return;
        mMade.insert(there);
        if (!mCovered) AwaitRehearsal(there);
        if (target.framebuffer != mTarget.framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        if (untested) glDisable(GL_DEPTH_TEST);
        draw();
        if (untested) glEnable(GL_DEPTH_TEST);
        if (target.framebuffer != mTarget.framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, mTarget.framebuffer);
        ApplyClip();
    };
    if (here) prepare(mTarget);
    for (const Target& other : mOthers) {
        if (mCaptured && other.kind != mTarget.kind && (kind.quads || other.takesMeshes)) prepare(other);
    }
}

std::string PassPainter::Describe(const DrawKind& kind) {
    constexpr const char* kBlends[] = {"opaque", "alpha", "premultiplied", "additive"};
    const GpuProgram& program = *kind.program;
    return fmt::format("{}{}{}{}, into {} {} with {} samples, {}, depth {}{}, textures {:x}", program.shaderName,
                       program.variant.skinned ? " skinned" : "", program.variant.hull ? " hull" : "",
                       kind.quads ? " quads" : "", kind.target.format == GL_RGB8 ? "RGB8" : "RGBA8",
                       kind.target.window ? "the window" : "a framebuffer", kind.target.samples,
                       kBlends[int(kind.blend)], kind.depthTest ? "tested" : "untested",
                       kind.depthWrite ? " and written" : "", kind.textures);
}

bool PassPainter::MayMakeNewKind() {
    // The driver makes a kind's code on this thread, in anything from a millisecond to most of a second, and cannot
    // tell beforehand how long: a frame that took two could freeze the curtain for both. One a frame keeps it moving,
    // and a switch lasts as many frames on any machine.
    if (mMadeNewKind) {
        mPostponed = true;
        return false;
    }
    mMadeNewKind = true;
    return true;
}

bool PassPainter::MayMakeNewKind(const DrawKind& kind) {
    // Every new kind goes to the rehearsal as soon as a cover meets it, so that it works ahead of this thread.
    const bool rehearsed = IsRehearsed(kind);
    if (mMadeNewKind || rehearsed) return MayMakeNewKind();
    mPostponed = true;
    return false;
}

PassPainter::Rehearsed& PassPainter::RehearsalOf(const DrawKind& kind, bool urgent) {
    const auto [known, isNew] = mRehearsed.try_emplace(kind);
    Rehearsed& rehearsed = known->second;
    if (isNew) {
        const DrawRehearsal::Recipe recipe{
            mDrawShader, kind.program->variant, kind.target.format, kind.target.samples, kind.target.window, kind.blend,
            mDrawCull,   kind.depthTest,        kind.depthWrite,    kind.quads,          kind.textures};
        rehearsed = {mRehearsal->Rehearse(recipe, urgent), std::chrono::steady_clock::now()};
    }
    return rehearsed;
}

void PassPainter::AwaitRehearsal(const DrawKind& kind) {
    // The frame stalls for the kind either way. Made by this context alone, it would also change the shader's code as
    // the driver holds it, and every later kind of that shader would miss what the worker leaves in the cache.
    if (!mRehearsal) return;
    const Rehearsed& rehearsed = RehearsalOf(kind, true);
    if (Shared<Application>().headless) {
        Shared<FileWait>().HoldStillFor(rehearsed.done);
    } else {
        rehearsed.done.wait_for(kLongestRehearsalWait);
    }
}

bool PassPainter::IsRehearsed(const DrawKind& kind) {
    constexpr std::chrono::milliseconds kFrameWait(8);
    if (!mRehearsal) return true;
    const Rehearsed& rehearsed = RehearsalOf(kind, false);
    if (rehearsed.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return true;
    // Off-screen the frame holds still for it instead, so that every run sees the same frames.
    if (mMadeNewKind) return false;
    if (Shared<Application>().headless) {
        Shared<FileWait>().HoldStillFor(rehearsed.done);
        return true;
    }
    // In a window a frame with nothing else to make gives the worker a little of its time rather than spin, once.
    if (!mPostponed && rehearsed.done.wait_for(kFrameWait) == std::future_status::ready) return true;
    return std::chrono::steady_clock::now() - rehearsed.asked > kLongestRehearsalWait;
}

void PassPainter::UploadQuads(const std::vector<QuadVertex>& vertices) {
    if (vertices.empty()) return;
    mQuads.SetVertices(std::as_bytes(std::span(vertices)), GL_STREAM_DRAW);
    if (vertices.size() / 4 <= mQuadCapacity) return;

    mQuadCapacity = 2 * (vertices.size() / 4);
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < mQuadCapacity; ++quad) {
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    mQuads.SetIndices(indices);
}

const GpuProgram* PassPainter::Use(const Material& material, GpuProgram::Variant variant, const Texture* mainTexture) {
    const std::shared_ptr<Shader>& shader = material.GetShader();
    const GpuProgram& program = mPrograms.try_emplace({shader, variant}, *shader, variant).first->second;
    if (!program.name) return nullptr;
    glUseProgram(program.name);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &mPass->projection[0].x);
    glUniform1f(program.time, Time::Now());

    int unit = 0;
    mTextureKinds = 0;
    for (const auto& [property, location] : program.uniforms) {
        if (property->type == Shader::Property::Type::Texture) {
            const bool replaced = mainTexture && property->name == "_MainTex";
            const Texture* texture = replaced ? mainTexture : material.GetTexture(property->name).get();
            // Under a cover, a texture's first upload, with its mipmaps, counts as new work like a new kind of draw.
            if (mCovered && texture && texture->IsReady() && !GpuTexture::IsMade(*texture) && !MayMakeNewKind())
                return nullptr;
            // What shows a picture still being decoded waits for a later frame rather than show it white.
            const Texture* bound = BindTexture(unit++, texture, property->initial);
            if (!bound) return nullptr;
            // The driver's code samples each texture by its filter, its wrap and which of its sides are powers of two.
            using Bits = DrawRehearsal::TextureBits;
            const bool levels = bound->mipmaps && std::max(bound->Width(), bound->Height()) > 1;
            const uint32_t kind = (levels ? Bits::kMipmaps : 0) |
                                  (bound->wrap == Texture::Wrap::Repeat ? Bits::kRepeats : 0) |
                                  (std::has_single_bit(unsigned(bound->Width())) ? Bits::kEvenWidth : 0) |
                                  (std::has_single_bit(unsigned(bound->Height())) ? Bits::kEvenHeight : 0);
            mTextureKinds = DrawRehearsal::WithTextureKind(mTextureKinds, unit - 1, kind);
        } else {
            const Vec4 value = material.GetVector(property->name);
            (property->type == Shader::Property::Type::Float ? glUniform1fv : glUniform4fv)(location, 1, &value.x);
        }
    }
    return &program;
}

const Texture* PassPainter::BindTexture(int unit, const Texture* texture, Vec4 standIn) {
    if (texture && !texture->IsReady()) return nullptr;
    if (!texture || texture->Pixels().Empty()) texture = standIn.a == 0 ? &mClear : standIn.r == 0 ? &mBlack : &mWhite;
    glActiveTexture(GL_TEXTURE0 + unit);
    GpuTexture::Bind(*texture, mBin);
    return texture;
}

void PassPainter::SetPose(const GpuProgram& program, const Material& material, std::span<const Mat4> pose) const {
    const Mat4 worldToView = ShiftedView(*mPass, material);
    std::vector<glm::mat3x4> rows;
    rows.reserve(pose.size());
    for (const Mat4& matrix : pose) rows.emplace_back(glm::transpose(worldToView * matrix));
    glUniformMatrix3x4fv(program.toView, GLsizei(rows.size()), GL_FALSE, &rows[0][0].x);
    if (program.normalToView < 0) return;

    // The cofactors turn normals as the inverse transpose does, and exist for a flattened object too.
    const glm::mat3 m(worldToView * pose.front());
    const glm::mat3 normalToView =
        glm::mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * (Mirrors(pose.front()) ? -1.f : 1.f);
    glUniformMatrix3fv(program.normalToView, 1, GL_FALSE, &normalToView[0].x);
}

float PassPainter::OutlinePixels(const Shader& shader) const {
    return mOutlines ? shader.outlinePixels * std::max(float(mSize.y) / kReferenceHeight, kSmallestOutlineScale) : 0;
}

void PassPainter::SetDepth(bool test, bool write) {
    // A pass that never writes the depth pays neither for clearing nor for testing it.
    test = test && (write || mDepthCleared);
    if (test && !std::exchange(mDepthCleared, true)) {
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    Toggle(GL_DEPTH_TEST, test);
    glDepthMask(test && write);
    mDepthTest = test;
    mDepthWrite = test && write;
}

void PassPainter::SetClip(const std::optional<Rect>& clip) {
    mClip = clip ? mWithin.Within({ToPixels(clip->Min(), mSize), ToPixels(clip->Max(), mSize)}) : mWithin;
    ApplyClip();
}

void PassPainter::ApplyClip() const {
    Toggle(GL_SCISSOR_TEST, mClip.Size() != mSize);
    glScissor(mClip.min.x, mClip.min.y, mClip.Size().x, mClip.Size().y);
}

}  // namespace lark
