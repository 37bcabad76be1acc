// Photographs the doll with the game's engine, off the screen. There can be only one at a time.
#pragma once

#include "bake/doll/rig/DollPose.h"
#include "bake/studio/Outfit.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/TemporaryFolder.h"

namespace lark::bake {

struct Framing {
    Vec3 centre{0, .335f, 0};
    float height = .76f;  // of what the picture shows
    float turn = 0;       // how far the doll seems turned to her right
    float tilt = 0;       // how far the camera looks down
};

// How the camera turns for a framing: its x and y are the picture's right and up.
Quat CameraRotation(float turn, float tilt);

// Shares of a picture. Both faces of an item count, so an item seen edge on fills little.
struct Sight {
    float shown = 0, hidden = 0;
};

class Studio {
public:
    // `figure` is the skeleton, with any clips.
    Studio(const Wardrobe& wardrobe, const Model& figure);

    // Paint products show as if painted on in full.
    void Dress(const Outfit& outfit);
    void Pose(const DollPose& pose);
    void Pose(const std::string& clip, float seconds);

    // The tightest square picture of the worn items, in the present pose.
    Framing Frame(const std::vector<const WardrobeItem*>& items, float turn, float tilt, bool rightOnly = false);
    // For each framing, how much of the picture the item fills where nothing else that she wears hides it, and how
    // much it would fill behind what does.
    std::vector<Sight> SightsOf(const WardrobeItem& item, const std::vector<Framing>& framings) const;
    // How far her eyes are shut in the present pose, the more shut one's: 0 open, 1 shut.
    float LidsShut() const;
    // In degrees, how far the limb of hers that has turned furthest from the pose she is bound in has turned, in the
    // present pose: a pose close to it, arms straight out and legs together, reads as no pose at all.
    float LimbsFromBindPose() const;
    // How far apart the picture shows her arms, with whatever she wears on them, and her head, with her hair and
    // whatever she wears on it down to her chin, as a share of its height: up to a tenth, which is also the answer
    // where the picture shows none of her head.
    float ArmsOffHead(const Framing& framing) const;
    // On a clear background.
    Image Shoot(const Framing& framing, int width, int height);
    int TriangleCount() const;

private:
    MaterialRef MaterialOf(const Finish& finish, Vec3 skin);
    TextureRef TextureOf(const Picture& picture);
    void PutOn(const WardrobeItem& item, const Outfit& outfit);
    void AddLayers(const Outfit& outfit);

    TemporaryFolder mHome;
    Engine mEngine;
    Handle<SceneObject> mDoll;
    Handle<Camera> mCamera;
    std::map<std::string, Handle<SkinnedMeshRenderer>> mRenderers;  // of every item worn so far
    // The vertices of each item that her arms carry, and those that her head carries above her chin.
    struct Carried {
        std::vector<int> arms, head;
    };
    static Carried CarriedBy(const Mesh& mesh);
    std::map<std::string, Carried> mCarried;
    std::map<std::string, TextureRef> mTextures;
};

}  // namespace lark::bake
