#include <gmock/gmock.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "bake/doll/figure/Face.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {
namespace {

Shape ShapesOf(const Wardrobe& wardrobe, const std::string& category) {
    Shape all;
    for (const WardrobeCategory& found : wardrobe.categories)
        if (found.Name() == category)
            for (const WardrobeItem& item : found.items)
                for (const Piece& piece : item.design.pieces) all += piece.shape();
    return all;
}

Shape TurnedBy(const Shape& shape, float degrees) {
    return shape.Moved(glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 1, 0)));
}

// Whether a line of sight through the point, straight along the camera's axis, meets the skin anywhere.
bool WithinOutline(Vec3 point, const Shape& skin) {
    const Vec3 eye{point.x, point.y, 10}, towards{0, 0, -1};
    for (glm::uvec3 triangle : skin.triangles) {
        Vec2 place;
        float along = 0;
        if (glm::intersectRayTriangle(eye, towards, skin.vertices[triangle.x].position,
                                      skin.vertices[triangle.y].position, skin.vertices[triangle.z].position, place,
                                      along))
            return true;
    }
    return false;
}

Shape Morphed(Shape face, int morph) {
    for (ShapeVertex& vertex : face.vertices) {
        const Vec3 inFace = (vertex.position - Vec3(0, kEyeHeight, 0)) / kFaceUnit;
        vertex.position += MorphOffset(morph, inFace) * kFaceUnit;
    }
    return face;
}

// Turned as far as a three-quarter view, and in full profile, however her nose is shaped, her far eye and every cut
// of lashes stay on her face, hidden behind the bridge of her nose, her temple and her cheek, never against the room.
// (Turned between the two, the line of her far lid still peeps over the bridge of her nose.)
TEST(Profile, TurnedAwayHerFarEyeAndLashesStayInsideTheFacesOutline) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const Shape face = ShapesOf(wardrobe, "face");
    Shape eyes = ShapesOf(wardrobe, "eyecolor");
    eyes += ShapesOf(wardrobe, "eyelash");
    ASSERT_FALSE(face.triangles.empty());
    ASSERT_FALSE(eyes.vertices.empty());
    for (int morph : {-1, int(FaceMorph::NoseDown), int(FaceMorph::NoseUp), int(FaceMorph::NoseWide),
                      int(FaceMorph::NoseNarrow), int(FaceMorph::NoseHigh), int(FaceMorph::NoseLow)}) {
        const Shape shaped = morph < 0 ? face : Morphed(face, morph);
        for (float degrees : {15.f, 30.f, 45.f, 60.f, 90.f}) {
            const Shape skin = TurnedBy(shaped, degrees), turned = TurnedBy(eyes, degrees);
            int outside = 0;
            for (size_t i = 0; i < eyes.vertices.size(); ++i)
                outside += eyes.vertices[i].position.x > 0 && !WithinOutline(turned.vertices[i].position, skin);
            EXPECT_EQ(outside, 0) << (morph < 0 ? "unshaped" : NameOfMorph(morph)) << ", turned by " << degrees
                                  << " degrees, of " << turned.vertices.size();
        }
    }
}

// A suit's hood frames her face and, seen from the side, leaves her cheek free, from her chin up to her eyes and
// back to the hollow in front of her ear, where its rim runs down: nothing of the suit but the locks of its fringe
// lies between that cheek and the camera.
TEST(Profile, HoodsLeaveHerCheekFreeSeenFromTheSide) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const Shape face = ShapesOf(wardrobe, "face");
    const float chin = kEyeHeight + kChinY * kFaceUnit, beforeEar = (kEarLobe.z + 50) * kFaceUnit;
    std::vector<Vec3> cheek;
    for (const ShapeVertex& vertex : face.vertices)
        if (const Vec3 p = vertex.position;
            p.x > 0 && p.y > chin && p.y < kEyeHeight && p.z > beforeEar && normalize(vertex.normal).x > .3f)
            cheek.push_back(p);
    ASSERT_GT(cheek.size(), 50u);
    int suits = 0;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("suit_001")).items) {
        ++suits;
        Shape suit;
        for (const Piece& piece : item.design.pieces)
            if (piece.finish.shader != "Doll/Hair") suit += piece.shape();
        int hidden = 0;
        for (Vec3 p : cheek)
            for (glm::uvec3 t : suit.triangles) {
                Vec2 place;
                float along = 0;
                if (glm::intersectRayTriangle(p + Vec3(.0005f, 0, 0), Vec3(1, 0, 0), suit.vertices[t.x].position,
                                              suit.vertices[t.y].position, suit.vertices[t.z].position, place, along) &&
                    along > 0) {
                    ++hidden;
                    break;
                }
            }
        EXPECT_LT(float(hidden) / cheek.size(), .02f) << item.Name() << " hides " << hidden << " of " << cheek.size();
    }
    EXPECT_GE(suits, 4);
}

}  // namespace
}  // namespace lark::bake
