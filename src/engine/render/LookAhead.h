// Shows the curtain of a scene switch what its object may draw only later, once a tap brings it: a tool's ghost, a
// sparkle, a layer of make-up, a garment. While the screen is covered it hands the cameras that see its object a speck
// of no size in each of those looks, so that the renderer makes their kinds of draw behind the curtain and none of
// them stalls a frame in view. Uncovered it draws nothing. A scene's template adds one and lists the looks.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectTemplate.h"

namespace lark {

class LookAhead : public Renderer {
public:
    enum class Pose { Rigid, Skinned };
    // What the driver's code for a draw depends on, of a texture: not its picture. It tells a side of a power of two
    // from another, each on its own.
    struct TextureKind {
        bool mipmaps = true, repeats = false, powerOfTwoWidth = false, powerOfTwoHeight = false;
    };

    // Quads of that style, as widgets, particles and trails draw them.
    LookAhead& ShowsQuads(QuadStyle style);
    // A mesh in that material.
    LookAhead& ShowsMesh(MaterialRef material, Pose pose = Pose::Rigid);
    // A mesh in a material of that shader whose main texture, if any, is of that kind: for what is loaded only when
    // it is asked for, such as a garment.
    LookAhead& ShowsMesh(std::string_view shader, std::optional<TextureKind> mainTexture, Pose pose = Pose::Rigid);
    // What the renderers of a copy of the template draw. The copy is built at once, below this object, and never
    // shown: none of its components is ever enabled.
    LookAhead& ShowsTemplate(const TemplateRef& shown);

    // A texture of that kind, for a look whose own is not loaded yet.
    static TextureRef StandIn(TextureKind kind);

    void Collect(const Camera& camera, DrawList& list) override;
    // It shows nothing once uncovered.
    void Foreshadow(const Camera& camera, DrawList& list) override { Collect(camera, list); }

private:
    struct MeshLook {
        MaterialRef material;
        Pose pose;
    };
    std::vector<QuadStyle> mQuads;
    std::vector<MeshLook> mMeshes;
    std::shared_ptr<Mesh> mSpeck;  // drawn in each mesh's look
    Handle<SceneObject> mUnshown;  // holds the copies of templates
};

}  // namespace lark
