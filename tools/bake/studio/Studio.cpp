/*
 * Dresses, poses and photographs one doll in a headless engine, and measures what its pictures
 * would show. Each item gets a renderer when it is first worn, which is kept and switched off when
 * a later outfit leaves it out. The measuring methods read those renderers and the doll's bones as
 * they stand, so an outfit and a pose have to be set before framing, measuring or shooting. A
 * Framing links the steps: the measures and the camera derive the same viewpoint from it, four of
 * its heights from its centre.
 */
#include "bake/studio/Studio.h"

#include <glm/gtc/quaternion.hpp>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "bake/core/Svg.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/rig/Skeleton.h"
#include "engine/anim/Animator.h"
#include "engine/render/Graphics.h"

namespace lark::bake {
namespace {

constexpr float kDistanceInHeights = 4;

// As the paint kit leaves it: premultiplied.
void PaintOver(Image& canvas, const Image& pattern) {
    // Texels are paired by index, so both images need the same size. Mixing towards the opaque
    // paint by its alpha gives premultiplied colour on a clear canvas: half-opaque white over
    // zeros becomes .5 in all four channels.
    for (size_t i = 0; i < canvas.pixels.size(); ++i) {
        if (pattern.pixels[i].a == 0) continue;
        const Color paint = Color::From(pattern.pixels[i]);
        canvas.pixels[i] = Lerp(Color::From(canvas.pixels[i]), paint.WithAlpha(1), paint.a).ToColor32();
    }
}

}  // namespace

// At turn 0 the yaw is 180 degrees, so the camera looks back against the forward axis. Framing,
// measuring and shooting share this function, which keeps their views in agreement.
Quat CameraRotation(float turn, float tilt) { return FromEuler({tilt, 180 - turn, 0}); }

// The content folder holds the shaders just as the baked data does.
Studio::Studio(const Wardrobe& wardrobe, const Model& figure)
    : mEngine(
          {.width = 64, .height = 64, .headless = true, .home = mHome.Path(), .data = wardrobe.folder.parent_path()}),
      mDoll(CreateObject("Doll")),
      mCamera(CreateObject("Camera").Add<Camera>()) {
    // Has to come before the first Dress, which looks up the bones by name under the doll.
    figure.Build(*mDoll);
    // Half a height seen from four heights away is an angle of atan(.125), so the full view is
    // about 14.25 degrees, and a framing's height just fills the picture at its centre's distance.
    mCamera->fieldOfView = 2 * glm::degrees(std::atan(.5f / kDistanceInHeights));
}

void Studio::Dress(const Outfit& outfit) {
    // Renderers outlive their outfit, so everything goes off first and PutOn switches the worn
    // ones back on.
    for (const auto& entry : mRenderers) entry.second->Object().SetActive(false);
    for (const WardrobeItem* item : outfit.items)
        if (item->design.addedTo.empty()) PutOn(*item, outfit);
    // Layers wait until the garments are on, whatever their place in the outfit, because they
    // change the materials that PutOn has just made.
    AddLayers(outfit);
}

void Studio::PutOn(const WardrobeItem& item, const Outfit& outfit) {
    Handle<SkinnedMeshRenderer>& renderer = mRenderers[item.Name()];
    // Mesh, bones and carried vertices don't depend on the outfit, so they are set up once for
    // each item name.
    if (!renderer) {
        renderer = mDoll->AddChild(item.Name()).Add<SkinnedMeshRenderer>();
        renderer->SetMesh(MeshOf(item));
        // In the order of the mesh's boneNames, which is what its vertices' bone indices count in.
        std::vector<Handle<SceneObject>> bones;
        for (const std::string& name : renderer->SharedMesh()->boneNames) bones.push_back(mDoll->FindDescendant(name));
        renderer->SetBones(bones);
        mCarried[item.Name()] = CarriedBy(*renderer->SharedMesh());
    }
    renderer->Object().SetActive(true);

    // Made anew at each dressing, so no dye, offset or painted layer is left over from the outfit
    // before.
    std::vector<MaterialRef> materials;
    for (const Piece& piece : item.design.pieces) materials.push_back(MaterialOf(piece.finish, outfit.skin));
    // Each group is an item's name and three numbers, and counts while that item is worn too. It
    // goes to the first piece's material alone, and if several groups apply, the last one wins.
    for (const auto& offset : item.row.Groups("offsets"))
        if (std::ranges::find(outfit.items, offset.at(0), &WardrobeItem::Name) != outfit.items.end())
            materials[0]->SetVector("_PosOffset",
                                    {std::stof(offset.at(1)), std::stof(offset.at(2)), std::stof(offset.at(3)), 0});
    // With hairDye at alpha 0, the finish's own _Graycolor stays.
    for (const MaterialRef& material : materials) {
        if (material->HasProperty("_Discolor")) material->SetVector("_Discolor", outfit.dye);
        if (material->HasProperty("_Graycolor") && outfit.hairDye.a > 0)
            material->SetVector("_Graycolor", outfit.hairDye);
    }
    renderer->SetMaterials(materials);

    // Channels that the outfit doesn't name are set to 0, since a reused renderer would otherwise
    // keep the face of the last outfit.
    for (int channel = 0; channel < renderer->MorphCount(); ++channel) {
        const auto morph = outfit.morphs.find(renderer->SharedMesh()->morphs[channel].name);
        renderer->SetMorphPercent(channel, morph == outfit.morphs.end() ? 0 : morph->second);
    }
}

void Studio::AddLayers(const Outfit& outfit) {
    for (const WardrobeItem* item : outfit.items) {
        if (item->design.addedTo.empty()) continue;
        // The item that a layer is added to must have been put on in this studio, now or earlier,
        // or at() throws.
        const MaterialRef material = mRenderers.at(item->design.addedTo)->SharedMaterial();
        for (const auto& [property, picture] : item->design.pieces[0].finish.textures) {
            // A picture whose property the garment's shader has becomes that texture; any other is
            // painted over the main texture.
            if (material->HasProperty(property)) {
                material->SetTexture(property, TextureOf(picture));
                continue;
            }
            // Painted on a copy, because the garment's texture may be the cached one that later
            // outfits use again. The copy then becomes the main texture, so a further layer on the
            // same garment goes over this one.
            Image canvas = material->MainTexture()->Pixels();
            PaintOver(canvas, Svg::FromText(picture.svg).Render());
            material->SetMainTexture(std::make_shared<Texture>(std::move(canvas)));
        }
    }
}

MaterialRef Studio::MaterialOf(const Finish& finish, Vec3 skin) {
    const MaterialRef material = Material::Make(finish.shader);
    for (const auto& [property, picture] : finish.textures) material->SetTexture(property, TextureOf(picture));
    for (const auto& [property, color] : finish.colors) material->SetVector(property, color);
    for (const auto& [property, number] : finish.floats) material->SetFloat(property, number);
    // Set after the finish's own colours, so the skin replaces any _Color among them.
    if (finish.takesSkinColor) material->SetVector("_Color", {skin, 1});
    return material;
}

TextureRef Studio::TextureOf(const Picture& picture) {
    // The cache goes by name alone, so pictures that share a name must share their drawing and
    // settings: the first one asked for is what all of them get. The reference lets the assignment
    // below fill the cache.
    TextureRef& texture = mTextures[picture.name];
    if (!texture) {
        texture = std::make_shared<Texture>(Svg::FromText(picture.svg).Render());
        texture->wrap = picture.repeats ? Texture::Wrap::Repeat : Texture::Wrap::Clamp;
        texture->mipmaps = picture.mipmaps;
    }
    return texture;
}

void Studio::Pose(const DollPose& pose) {
    const LocalPose bones = Solve(pose);
    for (int bone = 0; bone < Bone::kCount; ++bone)
        mDoll->FindDescendant(Skeleton()[bone].name)
            ->SetLocalPosition(bones[bone].position)
            .SetLocalRotation(bones[bone].rotation);
}

// The doll goes to the default pose first, so bones that the clip doesn't move hold no trace of an
// earlier pose. If there is no animator or the clip can't be played, she stays in that pose.
void Studio::Pose(const std::string& clip, float seconds) {
    Pose(DollPose());
    const Handle<Animator> animator = mDoll->Get<Animator>();
    if (!animator || !animator->Play(clip)) return;
    // The time is set by hand and sampled at once, so the pose is in place without the engine
    // running a frame.
    animator->State(clip)->time = seconds;
    animator->Sample();
}

// The items must have been put on already, and at least one vertex has to count, or the bounds
// stay at their starting values.
Framing Studio::Frame(const std::vector<const WardrobeItem*>& items, float turn, float tilt, bool rightOnly) {
    const Quat rotation = CameraRotation(turn, tilt);
    Vec3 low(1e9f), high(-1e9f);
    for (const WardrobeItem* item : items) {
        if (!item->design.addedTo.empty()) continue;
        const auto posed = mRenderers.at(item->Name())->Bake();
        for (const Vertex& vertex : posed->vertices) {
            if (rightOnly && vertex.position.x < 0) continue;
            // Undoing the camera's rotation gives bounds along the picture's own axes; the centre
            // is turned back into the world at the end.
            low = min(low, inverse(rotation) * vertex.position);
            high = max(high, inverse(rotation) * vertex.position);
        }
    }
    // The picture is square, so the longer side decides: bounds .3 wide and .5 tall give a height
    // of .5. No margin is added.
    return {rotation * ((low + high) / 2.f), std::max(high.x - low.x, high.y - low.y), turn, tilt};
}

// Estimates, for each framing, how much of the picture the item takes up in plain sight and how
// much lies behind other worn items. It doesn't count the item hiding itself. The meshes are baked
// once and serve all the framings.
std::vector<Sight> Studio::SightsOf(const WardrobeItem& item, const std::vector<Framing>& framings) const {
    constexpr size_t kSamples = 400;
    const auto trianglesOf = [](const Mesh& mesh) {
        std::vector<std::array<Vec3, 3>> triangles;
        for (const auto& indices : mesh.subMeshes)
            for (size_t i = 0; i + 2 < indices.size(); i += 3)
                triangles.push_back({mesh.vertices[indices[i]].position, mesh.vertices[indices[i + 1]].position,
                                     mesh.vertices[indices[i + 2]].position});
        return triangles;
    };
    const auto all = trianglesOf(*mRenderers.at(item.Name())->Bake());
    // Takes at most 400 triangles, evenly spaced: of 1000, every third is used, which makes 334.
    const size_t stride = all.size() / kSamples + 1;
    std::vector<std::array<Vec3, 3>> samples, others;
    for (size_t i = 0; i < all.size(); i += stride) samples.push_back(all[i]);
    for (const auto& [name, renderer] : mRenderers)
        if (name != item.Name() && renderer->Object().ActiveSelf())
            for (const auto& triangle : trianglesOf(*renderer->Bake())) others.push_back(triangle);

    std::vector<Sight> sights;
    for (const Framing& framing : framings) {
        const Quat rotation = CameraRotation(framing.turn, framing.tilt);
        const Vec3 eye = framing.centre - rotation * kForward * (framing.height * kDistanceInHeights);
        // Seen from the camera: where on its picture, as the tangents of the angles off its axis, and how far off.
        const auto seen = [&](Vec3 p) {
            const Vec3 q = inverse(rotation) * (p - eye);
            return Vec3(q.x / q.z, q.y / q.z, q.z);
        };
        struct Cover {
            Vec2 low, high;
            float nearest;
        };
        // Each cover holds the bounds of the triangle at the same index in others. They rule out
        // most pairs cheaply before the exact ray test.
        std::vector<Cover> covers;
        for (const auto& triangle : others) {
            const Vec3 a = seen(triangle[0]), b = seen(triangle[1]), c = seen(triangle[2]);
            covers.push_back(
                {min(Vec2(a), min(Vec2(b), Vec2(c))), max(Vec2(a), max(Vec2(b), Vec2(c))), std::min({a.z, b.z, c.z})});
        }
        const auto hidden = [&](Vec3 point) {
            const Vec3 at = seen(point);
            for (size_t i = 0; i < others.size(); ++i) {
                const Cover& cover = covers[i];
                // A triangle with no corner nearer to the camera than the point can't hide it, nor
                // can one whose bounds in the picture miss it.
                if (cover.nearest >= at.z || at.x < cover.low.x || at.x > cover.high.x || at.y < cover.low.y ||
                    at.y > cover.high.y)
                    continue;
                // The ray runs from the point to the eye without being normalised, so along is the
                // share of the way: 1 is the eye itself. The small lower limit passes over
                // surfaces that touch the point.
                Vec2 place;
                float along = 0;
                if (glm::intersectRayTriangle(point, eye - point, others[i][0], others[i][1], others[i][2], place,
                                              along) &&
                    along > 1e-4f && along < 1)
                    return true;
            }
            return false;
        };
        // The picture is a square one height across, seen from four heights away.
        const float toShare = float(stride) * kDistanceInHeights * kDistanceInHeights / 2;
        Sight sight;
        for (const auto& triangle : samples) {
            const Vec2 a = seen(triangle[0]), b = seen(triangle[1]), c = seen(triangle[2]);
            // The cross product is twice the triangle's area in tangents, and the picture is a
            // quarter across in them, so 16 / 2 turns it into a share of the picture. The stride
            // stands in for the triangles passed over: at stride 3, a product of .001 counts as
            // .024. Facing doesn't matter, and the triangle's middle decides for the whole of it.
            const float area = abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * toShare;
            (hidden((triangle[0] + triangle[1] + triangle[2]) / 3.f) ? sight.hidden : sight.shown) += area;
        }
        sights.push_back(sight);
    }
    return sights;
}

// The vertices that her arms carry for the most part, and those that her head carries above her chin: what hangs
// lower, the tips of long hair, may rest on her arms.
Studio::Carried Studio::CarriedBy(const Mesh& mesh) {
    const float chin = kEyeHeight + kChinY * kFaceUnit;
    std::vector<int> partOf;  // of each of the mesh's bones: 1 an arm, 2 the head
    for (const std::string& name : mesh.boneNames) {
        const auto bone = std::ranges::find(Skeleton(), name, &BoneInfo::name) - Skeleton().begin();
        int part = 0;
        // Climbs from the bone through its parents to the first upper arm or head, so bones
        // further down a limb count with it. A name that the skeleton lacks starts out of range
        // and stays at 0.
        for (int at = int(bone); at >= 0 && at < Bone::kCount && part == 0; at = Skeleton()[at].parent) {
            if (at == Bone::Head) part = 2;
            for (float side : kSides)
                if (at == Sided(Bone::UpperArm, side)) part = 1;
        }
        partOf.push_back(part);
    }
    Studio::Carried carried;
    for (int i = 0; i < int(mesh.vertices.size()); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        float shares[3] = {};
        // Share 0 collects the rest of the body, and the whole of a mesh without bones. A vertex
        // weighted .6 to arm bones and .4 to others counts as the arms'.
        for (int k = 0; k < 4; ++k) shares[partOf.empty() ? 0 : partOf[vertex.bones[k]]] += vertex.weights[k];
        if (shares[1] > .5f) carried.arms.push_back(i);
        if (shares[2] > .5f && vertex.position.y > chin) carried.head.push_back(i);
    }
    return carried;
}

// Gives 0 with the lids at rest or higher and 1 at a full kLidDrop. The eye that is further shut
// decides, so a wink counts as shut.
float Studio::LidsShut() const {
    static const LocalPose rest = Solve(DollPose());
    float shut = 0;
    for (float side : kSides) {
        const int lid = Sided(Bone::LidOut, side);
        const float drop = rest[lid].position.y - mDoll->FindDescendant(Skeleton()[lid].name)->LocalPosition().y;
        shut = std::max(shut, drop / kLidDrop);
    }
    return shut;
}

// Gives the largest turn, in degrees, of these limbs from the default pose. Rotations are local,
// so a forearm merely carried along by its upper arm adds nothing.
float Studio::LimbsFromBindPose() const {
    static const LocalPose rest = Solve(DollPose());
    float furthest = 0;
    for (float side : kSides)
        for (Bone::Id limb : {Bone::UpperArm, Bone::Forearm, Bone::Thigh}) {
            const int bone = Sided(limb, side);
            const Quat turn = mDoll->FindDescendant(Skeleton()[bone].name)->LocalRotation();
            // A quaternion and its negative are the same rotation, hence the abs. Rounding can
            // push the product past 1, where acos has no value. A product of .966 gives about 30
            // degrees.
            const float along = std::min(abs(dot(turn, rest[bone].rotation)), 1.f);
            furthest = std::max(furthest, glm::degrees(2 * std::acos(along)));
        }
    return furthest;
}

// Gives the smallest gap between arms and head as seen in the picture, in picture heights and at
// most .1. Depth plays no part, so an arm far in front of the face still counts as close.
float Studio::ArmsOffHead(const Framing& framing) const {
    const Quat rotation = CameraRotation(framing.turn, framing.tilt);
    const Vec3 eye = framing.centre - rotation * kForward * (framing.height * kDistanceInHeights);
    // Where in the picture, in its heights from its middle.
    const auto seen = [&](Vec3 p) {
        const Vec3 q = inverse(rotation) * (p - eye);
        return Vec2(q.x, q.y) / q.z * kDistanceInHeights;
    };
    std::vector<Vec2> arms, head;
    for (const auto& [name, renderer] : mRenderers) {
        if (!renderer->Object().ActiveSelf()) continue;
        const Carried& carried = mCarried.at(name);
        for (Vec3 p : renderer->PosedPoints(carried.arms)) arms.push_back(seen(p));
        // Head points outside the picture, whose edges are at .5 either way, are left out.
        for (Vec3 p : renderer->PosedPoints(carried.head))
            if (const Vec2 q = seen(p); abs(q.x) < .5f && abs(q.y) < .5f) head.push_back(q);
    }
    // The head's points in cells a tenth of the picture across, each compared with the arms' points nearby.
    constexpr float kCell = .1f;
    std::map<std::pair<int, int>, std::vector<Vec2>> cells;
    const auto cellOf = [](Vec2 p) { return std::pair{int(std::floor(p.x / kCell)), int(std::floor(p.y / kCell))}; };
    for (Vec2 p : head) cells[cellOf(p)].push_back(p);
    // Starting at one cell's width is what makes the nine cells enough: any head point closer than
    // that lies in the arm point's cell or one beside it. An arm point at (.23, .05) is in cell
    // (2, 0) and looks through columns 1 to 3 and rows -1 to 1.
    float nearest = kCell;
    for (Vec2 p : arms) {
        const auto [x, y] = cellOf(p);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (const auto cell = cells.find({x + dx, y + dy}); cell != cells.end())
                    for (Vec2 q : cell->second) nearest = std::min(nearest, distance(p, q));
    }
    return nearest;
}

Image Studio::Shoot(const Framing& framing, int width, int height) {
    const Quat rotation = CameraRotation(framing.turn, framing.tilt);
    const float distance = framing.height * kDistanceInHeights;
    // Keeps one unit either side of the centre in view. Close up, distance - 1 would fall to zero
    // or below, so a quarter of the distance takes over: a height of .178 gives a distance of .712
    // and a near plane at .178.
    mCamera->nearClip = std::max(distance - 1, distance / 4);
    mCamera->farClip = distance + 1;
    mCamera->Object().SetRotation(rotation).SetPosition(framing.centre - rotation * kForward * distance);
    return Shared<Graphics>().Capture({mCamera}, width, height);
}

int Studio::TriangleCount() const {
    int count = 0;
    for (const auto& [name, renderer] : mRenderers)
        if (renderer->Object().ActiveSelf())
            for (const auto& indices : renderer->SharedMesh()->subMeshes) count += int(indices.size() / 3);
    return count;
}

}  // namespace lark::bake
