#include "engine/render/LookAhead.h"

#include <array>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace lark {
namespace {

// One triangle of no size on two bones: it covers no pixel, but a draw of it is a draw of its material's kind.
std::shared_ptr<Mesh> MakeSpeck() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(3);
    mesh->vertices[1].bones = {1, 0, 0, 0};
    mesh->subMeshes = {{0, 1, 2}};
    return mesh;
}

}  // namespace

TextureRef LookAhead::StandIn(TextureKind kind) {
    auto texture = std::make_shared<Texture>(
        Image(kind.powerOfTwoWidth ? 4 : 3, kind.powerOfTwoHeight ? 4 : 3, {255, 255, 255, 255}));
    texture->mipmaps = kind.mipmaps;
    texture->wrap = kind.repeats ? Texture::Wrap::Repeat : Texture::Wrap::Clamp;
    return texture;
}

LookAhead& LookAhead::ShowsQuads(QuadStyle style) {
    mQuads.push_back(std::move(style));
    return *this;
}

LookAhead& LookAhead::ShowsMesh(MaterialRef material, Pose pose) {
    if (!material) return *this;
    if (!mSpeck) mSpeck = MakeSpeck();
    mMeshes.push_back({std::move(material), pose});
    return *this;
}

LookAhead& LookAhead::ShowsMesh(std::string_view shader, std::optional<TextureKind> mainTexture, Pose pose) {
    return ShowsMesh(Material::Make(std::string(shader), mainTexture ? StandIn(*mainTexture) : nullptr), pose);
}

LookAhead& LookAhead::ShowsTemplate(const TemplateRef& shown) {
    if (!shown) return *this;
    if (!mUnshown) mUnshown = Object().AddChild("Unshown").SetActive(false);
    shown->Instantiate(mUnshown);
    return *this;
}

void LookAhead::Collect(const Camera& camera, DrawList& list) {
    if (!Shared<Graphics>().IsScreenCovered()) return;
    const Vec3 center = Object().Position();
    // Opaque, so that a plain style that would be drawn unblended is prepared so too: a cover makes the blended kind
    // of every opaque one as well.
    const QuadVertex speck{center, {}, Color::White.ToColor32()};
    const std::array specks{speck, speck, speck, speck};
    for (const QuadStyle& style : mQuads) list.AddQuads(style, specks);

    // A skinned draw differs from a rigid one by its number of matrices alone.
    const std::array pose{Object().LocalToWorld(), Object().LocalToWorld()};
    for (const MeshLook& look : mMeshes) {
        list.AddMesh(*mSpeck, {&look.material, 1}, std::span(pose).first(look.pose == Pose::Skinned ? 2 : 1));
    }
    if (!mUnshown) return;
    for (const Handle<Renderer>& renderer : mUnshown->GetAllInChildren<Renderer>(Inactive::Include)) {
        if (renderer.Get() != this) renderer->Foreshadow(camera, list);
    }
}

}  // namespace lark
