// Turns a pass's meshes and quads into draw calls on the bound framebuffer. The FramePainter owns it.
#pragma once

#include <map>

#include "engine/render/RenderPass.h"
#include "engine/render/gpu/GpuGeometry.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/PixelBlock.h"

namespace lark {

class PassPainter {
public:
    explicit PassPainter(GpuBinRef bin);

    void Begin(glm::ivec2 size, bool outlines);
    PixelBlock Whole() const { return {{}, mSize}; }
    // The pixels that the pass's meshes may touch.
    PixelBlock MeshBlock(const RenderPass& pass) const;

    enum class Meshes { Paint, Skip };
    void Paint(const RenderPass& pass, PixelBlock within, Meshes meshes = Meshes::Paint);

private:
    void PaintMesh(const DrawList::MeshDraw& draw);
    void PaintQuads(const DrawList::QuadBatch& batch);
    void UploadQuads(const std::vector<QuadVertex>& vertices);

    // None when the shader does not compile.
    const GpuProgram* Use(const Material& material, GpuProgram::Variant variant, const Texture* mainTexture = nullptr);
    // False when the texture is still being decoded.
    bool BindTexture(int unit, const Texture* texture, Vec4 standIn);
    void SetPose(const GpuProgram& program, const Material& material, std::span<const Mat4> pose) const;
    float OutlinePixels(const Shader& shader) const;
    void SetDepth(bool test, bool write);
    void SetClip(const std::optional<Rect>& clip) const;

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
};

}  // namespace lark
